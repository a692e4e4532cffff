/*
 * Steps through a list of events, one per tap, and wraps from the last to the first. InitComponent
 * picks the starting step, OnLoaded replaces it with a saved one, and OnTap advances, plays,
 * broadcasts and saves. After an accepted tap an optional timer blocks further taps until
 * UpdateComponent has run it out.
 */
#include "pretend/components/touch/PtdTappable.h"

#include <string>

#include "audio/SfxManager.h"
#include "pretend/PtdObject.h"
#include "pretend/components/sound/SfxManagerLookup.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/save/SaveKeys.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::Pretend {

namespace {
std::string TapKey(const IComponent& comp) { return SaveKeys::TappableIndex + comp.ComponentId(); }
}  // namespace

void PtdTappable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    const int32_t count = int32_t(m_tapData.size());
    // With 3 steps, a start index of 5 becomes 2, and the first tap then wraps to step 0. An empty
    // list gives -1 for a start index of 0 or more, but then no tap listener is added below.
    m_idx = m_startIdx >= count ? count - 1 : m_startIdx;
    m_sfxManager = FindSfxManager(sceneStarter);
    if (m_tapData.empty()) return AuthoredFault(*this, "m_tapData", "the tap cycle has no steps");
    PtdObject* owner = Owner();
    if (!owner) return;
    owner->InitGestureHandler();
    owner->Gestures()->SetTappable();
    owner->Gestures()->OnTapListeners.Add(this, [this](Platform::Vec2 pos) { OnTap(pos); });
}

void PtdTappable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    int32_t saved = 0;
    // The saved index is taken without a range check; OnTap brings it into range before using it
    // on the list.
    if (owner && owner->ObjectData() && owner->ObjectData()->TryGetInt(TapKey(*this), saved)) m_idx = saved;
}

void PtdTappable::OnTap(Platform::Vec2 /*pos*/) {
    if (!IsActive() || m_tapDelayTimer) return;
    // a restored index beyond the cycle wraps to the first step too
    if (++m_idx >= int32_t(m_tapData.size()) || m_idx < 0) m_idx = 0;
    const TapSenderEv& step = m_tapData[size_t(m_idx)];
    if (m_sfxManager) m_sfxManager->PlaySound(step.m_sfxs);
    // The index has already moved on, so a receiver that asks HasSolved during this broadcast gets
    // the answer for the new step.
    BroadcastEvent(step);
    if (m_hasNextTapDelay) m_tapDelayTimer.emplace(m_delayTapTime);
    if (PtdObject* owner = Owner(); owner && owner->ObjectData())
        owner->ObjectData()->InsertPair(KVData(TapKey(*this), std::to_string(m_idx)));
}

void PtdTappable::UpdateComponent(float dt) {
    // An existing timer is itself the block on taps, so removing it lets them through again.
    if (m_tapDelayTimer && !m_tapDelayTimer->UpdateTimer(dt)) m_tapDelayTimer.reset();
}

}  // namespace Pavrel::Pretend
