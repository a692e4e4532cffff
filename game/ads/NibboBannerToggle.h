#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Game {

class NibboSystem;

// Shows or hides the advert banner when the scene starts or an event arrives.
class NibboBannerToggle : public Pretend::PtdComponentActive {
public:
    struct BannerToggleEv : Pretend::BaseReceiverEv {
        // show (true) or hide the banner
        bool m_flag = false;
        PLATFORM_FIELDS_BASE(BannerToggleEv, Pretend::BaseReceiverEv, m_flag)
    };

    void InitComponent(Core::ISceneStarter& sceneStarter, Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override;

    std::vector<BannerToggleEv> m_toggleEvs;
    bool m_shouldToggleOnInit = false;
    // the banner's state at start, when m_shouldToggleOnInit is set
    bool m_flag = false;
    PLATFORM_FIELDS_BASE(NibboBannerToggle, Pretend::PtdComponentActive, m_toggleEvs, m_shouldToggleOnInit,
                         m_flag)

private:
    NibboSystem* m_system = nullptr;
};

}  // namespace Pavrel::Game
