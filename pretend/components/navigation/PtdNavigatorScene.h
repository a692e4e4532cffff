#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// Leaves the scene for another on an event, with a sound that carries on into
// the next scene (the voices live on the engine root).
class PtdNavigatorScene : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The first matching record plays its sounds, then asks for its scene.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<NavigatorSceneEv> m_navSceneEvs;
    PLATFORM_FIELDS_BASE(PtdNavigatorScene, PtdComponentActive, m_navSceneEvs)

private:
    IGameController* m_gameController = nullptr;
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Pavrel::Pretend
