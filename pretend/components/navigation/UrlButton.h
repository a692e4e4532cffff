#pragma once
#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "tween/CTweenChainer.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::Pretend {

// A pulsing button that opens a store page when tapped, through the grown-up gate.
class UrlButton : public Platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // store pages of another app (configuration); only LinkAndroid is opened
    std::string LinkAndroid = "market://details?id=com.pavrel.sweettreats.more";
    std::string LinkIOS = "itms-apps://itunes.apple.com/app/id0000000000";
    PLATFORM_FIELDS(UrlButton, LinkAndroid, LinkIOS)

private:
    std::unique_ptr<UI::CGestureHandler> m_tapHandler;
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
};

}  // namespace Pavrel::Pretend
