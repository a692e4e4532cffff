/*
 * Moves the owner's root rect down and, after landing, up or sideways until it can rest. OnFalling
 * builds up the speed from which SetBeganLanded chooses a bounce; HasGrounded then plays out a
 * bounce or push-up over repeated calls and returns true when nothing is left to correct.
 * SetShouldFall(false) resets this shared state for the next drop.
 */
#include "pretend/components/placement/PtdGravityable.h"

#include <algorithm>

#include "platform/scene/Rect.h"
#include "pretend/PtdObject.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdGravityable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (m_useOtherArea)
        if (std::optional<ColliderData> area = m_otherArea.Generate()) m_groundArea = area->m_area;
    if (!m_groundArea)
        if (PtdObject* owner = Owner()) m_groundArea = &owner->RootTransform().GetNode();
    m_speed = m_initialSpeed;
}

Platform::Rect* PtdGravityable::GroundedArea() const {
    PtdObject* owner = Owner();
    return owner ? &owner->RootTransform() : nullptr;
}

Box PtdGravityable::GroundBound() const {
    const Platform::Node* area = m_groundArea.Get();
    return area ? RectExtensions::RectAgainstRoot(area->GetRect()) : Box{};
}

// A fall ended early (the object picked up mid-bounce) also ends its bounce, so
// that the next drop does not bounce towards the old resting height.
void PtdGravityable::SetShouldFall(bool shouldFall) {
    m_shouldFall = shouldFall;
    if (shouldFall) return;
    m_speed = m_initialSpeed;
    m_beganLanded = false;
    m_shouldBounce = false;
}

void PtdGravityable::OnFalling(float dt) {
    Platform::Rect* rect = GroundedArea();
    if (!rect) return;
    // The first tick of a drop raises 120 to 180, which over 0.02 s moves the rect down 3.6 units.
    m_speed += m_gravitySpeed;
    RectExtensions::AddPosY(*rect, -m_speed * dt);
}

void PtdGravityable::SetBeganLanded(bool beganLanded) {
    m_beganLanded = beganLanded;
    Platform::Rect* rect = GroundedArea();
    if (!rect) return;
    const float y = RectExtensions::Y(*rect);
    if (RectExtensions::IsOutOfHeight(*rect, {0, -m_minDistanceFromBottom})) {
        m_shouldBounce = true;
        m_posY = RectExtensions::AnchoredPosFromRoot(*rect, {0, -1}, {0, m_minDistanceFromBottom}).y;
        // Negative is upwards: 100 units to climb give -700, while 20 give only -140, so -500 is
        // used.
        m_speed = std::min(-7.0f * (m_posY - y), -m_minSpeedToPushUp);
    } else if (beganLanded && m_speed >= m_minSpeedToBounce) {
        m_shouldBounce = true;
        // A landing at 960 bounces up at 320 and comes to rest at the landing height.
        m_speed = -m_speed / 3.0f;
        m_posY = y;
    }
}

bool PtdGravityable::HasGrounded(float dt) {
    Platform::Rect* rect = GroundedArea();
    if (!rect) return true;
    const bool bouncing = m_shouldBounce;
    if (bouncing) {
        m_speed += m_gravitySpeed;
        float y = RectExtensions::Y(*rect) - m_speed * dt;
        // A push-up starts below m_posY, so the height test alone would end it at once; the speed
        // must have turned downwards first.
        if (m_speed > 0 && y <= m_posY) {
            m_speed = 0;
            m_shouldBounce = false;
            y = m_posY;
        }
        RectExtensions::SetY(*rect, y);
    }
    if (RectExtensions::IsOutOfWidth(*rect)) {
        RectExtensions::AddPosX(*rect, (RectExtensions::X(*rect) <= 0 ? 1.0f : -1.0f) * m_backSpeed * dt);
        return false;
    }
    // This is the state from before the step, so the tick that ends a bounce still returns false.
    return !bouncing;
}

}  // namespace Pavrel::Pretend
