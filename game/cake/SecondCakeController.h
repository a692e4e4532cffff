#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/navigation/PtdNavigatorScene.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Game {

class FrilettePersister;

// Steps through a sequence of cake scenes, one step per matching event: the
// navigator's first record is pointed at the step's scene and the step's event
// is sent. The step lives in the FrilettePersister for the current run.
class SecondCakeController : public Pretend::PtdComponentActive {
public:
    struct NextScene : Pretend::BaseReceiverEv {
        // the scenes of the sequence, in order
        std::vector<std::string> m_sceneName;
        // one per scene, sent when that step is taken
        std::vector<Pretend::BaseSenderEv> m_onSecondCakeCount;
        PLATFORM_FIELDS_BASE(NextScene, Pretend::BaseReceiverEv, m_sceneName, m_onSecondCakeCount)
    };

    void InitComponent(Core::ISceneStarter& sceneStarter, Pretend::IGameController& gameController) override;
    // Never handled, so the navigator can answer the same event after it.
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override;

    Platform::Ref<Pretend::PtdNavigatorScene> m_navigation;
    NextScene m_sceneTrackEvs;
    PLATFORM_FIELDS_BASE(SecondCakeController, Pretend::PtdComponentActive, m_navigation, m_sceneTrackEvs)

private:
    FrilettePersister* m_persister = nullptr;
};

}  // namespace Pavrel::Game
