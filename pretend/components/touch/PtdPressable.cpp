/*
 * Turns the press callbacks of the owner's gesture handler into start, exceed and release events.
 * One timer measures the hold: OnPress feeds it, and OnReleasePress rewinds it unless holds are
 * added up. The timer runs whether or not the component is active; just the events depend on that.
 */
#include "pretend/components/touch/PtdPressable.h"

#include "pretend/PtdObject.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::Pretend {

void PtdPressable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        UI::CGestureHandler& gestures = *owner->Gestures();
        gestures.SetPressable();
        gestures.OnStartPressListeners.Add(this, [this](Platform::Vec2 pos) { OnStartPress(pos); });
        gestures.OnPressingListeners.Add(this, [this](float dt) { OnPress(dt); });
        gestures.OnEndPressListeners.Add(this, [this](float total) { OnReleasePress(total); });
    }
    m_timer.emplace(m_duration);
}

void PtdPressable::OnStartPress(Platform::Vec2 /*pos*/) {
    if (IsActive() && m_hasStartPressEv) BroadcastEvent(m_startPressEv);
}

void PtdPressable::OnPress(float dt) {
    if (!m_timer || m_timer->UpdateTimer(dt)) return;
    // An additive timer is dropped once it has run out, so further holding sends nothing unless
    // m_isResetCounter creates it again below.
    if (m_isAdditive)
        m_timer.reset();
    else
        m_timer->Reset();
    if (!IsActive() || !m_hasExceedEv) return;
    BroadcastEvent(m_exceedDurationEv);
    if (m_isResetCounter) m_timer.emplace(m_duration);
}

void PtdPressable::OnReleasePress(float /*totalPressTime*/) {
    // With m_duration 3 and m_isAdditive set, two presses of 2 seconds each reach the limit during
    // the second; without it each press starts from zero.
    if (!m_isAdditive && m_timer) m_timer->Reset();
    if (IsActive() && m_hasReleaseEv) BroadcastEvent(m_releaseEv);
}

}  // namespace Pavrel::Pretend
