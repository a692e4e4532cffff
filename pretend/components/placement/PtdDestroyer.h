#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"
#include "tween/CTweenChainer.h"
#include "tween/Easing.h"

namespace Pavrel::Pretend {

// An object that collides with the destroyer is drawn into it and shrinks away
// (or plays its own destroy tweens); it then counts as destroyed until it
// respawns or its pool takes it back.
class PtdDestroyer : public PtdComponentActive, public IUpdateableComponent {
public:
    // seconds
    static constexpr float m_destroyTime = 0.3f;
    static constexpr Tween::Easing m_destroyEase = Tween::Easing::InOutQuad;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override { m_tweener.Update(dt); }

    std::vector<DestroyerEv> m_destroyEvs;
    PLATFORM_FIELDS_BASE(PtdDestroyer, PtdComponentActive, m_destroyEvs)

private:
    void Destruct(PtdObject& target, const DestroyerEv& record);

    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Pavrel::Pretend
