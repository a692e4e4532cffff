#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/navigation/PtdNavigatorScene.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Game {

// The cake the child picks chooses the scene that comes next: the navigator's
// first record is pointed at that cake's scene.
class SelectedCakeController : public Pretend::PtdComponentActive {
public:
    struct NextScene : Pretend::BaseReceiverEv {
        std::string m_nextSceneName;
        PLATFORM_FIELDS_BASE(NextScene, Pretend::BaseReceiverEv, m_nextSceneName)
    };

    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override;

    Platform::Ref<Pretend::PtdNavigatorScene> m_navigation;
    std::vector<NextScene> m_sceneTrackEvs;
    PLATFORM_FIELDS_BASE(SelectedCakeController, Pretend::PtdComponentActive, m_navigation, m_sceneTrackEvs)
};

}  // namespace Pavrel::Game
