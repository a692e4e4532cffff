#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/controllers/IGravityable.h"
#include "pretend/controllers/RuntimeColliderData.h"

namespace Pavrel::Pretend {

// A dropped object falls until it lands on a ground: fast landings bounce back
// up a third of the speed, an object that lands too near the screen's bottom is
// pushed up to rest 10 units above it, and one sticking out of the screen's sides
// is pushed back in before it counts as grounded. The ground controller drives it.
// Speeds are canvas units per second, positive downwards.
class PtdGravityable : public PtdComponentBase, public IGravityable {
public:
    static constexpr float m_initialSpeed = 120.0f;
    // added per tick, whatever the tick's length
    static constexpr float m_gravitySpeed = 60.0f;
    static constexpr float m_minSpeedToBounce = 900.0f;
    static constexpr float m_minDistanceFromBottom = 10.0f;
    static constexpr float m_minSpeedToPushUp = 500.0f;
    // of the sideways push back into the screen
    static constexpr float m_backSpeed = 350.0f;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    Platform::Rect* GroundedArea() const override;
    Box GroundBound() const override;
    bool ShouldFall() const override { return m_shouldFall; }
    void SetShouldFall(bool shouldFall) override;
    bool BeganLanded() const override { return m_beganLanded; }
    void SetBeganLanded(bool beganLanded) override;
    void OnFalling(float dt) override;
    bool HasGrounded(float dt) override;

    // land with a generated area instead of the object's own rect
    bool m_useOtherArea = false;
    RuntimeColliderData m_otherArea;
    PLATFORM_FIELDS(PtdGravityable, m_useOtherArea, m_otherArea)

private:
    Platform::Ref<Platform::Node> m_groundArea;
    bool m_shouldFall = false;
    bool m_beganLanded = false;
    // a bounce or push-up is in progress
    bool m_shouldBounce = false;
    float m_speed = m_initialSpeed;
    // where the bounce or push-up comes to rest
    float m_posY = 0.0f;
};

}  // namespace Pavrel::Pretend
