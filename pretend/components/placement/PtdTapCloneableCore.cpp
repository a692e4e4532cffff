/*
 * Places copies of a chosen sprite, taken from a fixed pool of images, on the group's target
 * areas. A matching clone event stores the sprite and its size rule, which later placements use
 * until another such event. Automatic placement and outside callers both go through
 * ClonedOnTarget, which takes a hidden image, dresses it and hangs it under the area.
 * InitComponent has to fill the pool first, or nothing is placed.
 */
#include "pretend/components/placement/PtdTapCloneableCore.h"

#include <string>

#include "platform/support/Random.h"
#include "pretend/components/placement/PtdTapCloneable.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/events/EventMatch.h"
#include "util/MathExtensions.h"

namespace Pavrel::Pretend {

void PtdTapCloneableCore::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rand = MathExtensions::GetRandom();
    m_pool.LoadSprites(*this, "m_spriteFolders", m_spriteFolders);
    m_ready = m_pool.Fill(*this, "m_reference", m_reference.Get(), "m_maxCount", m_maxCount, GetNode());
    for (size_t i = 0; i < m_tapCloneable.size(); ++i) {
        if (PtdTapCloneable* target = m_tapCloneable[i].Get())
            target->InitController(*this);
        else
            AuthoredFault(*this, "m_tapCloneable[" + std::to_string(i) + "]", "names no tap-clone target");
    }
    // Empty entries go only after the loop, so that the reported indices match the authored list.
    // The start index below is drawn from the shortened list.
    std::erase_if(m_tapCloneable, [](const Platform::Ref<PtdTapCloneable>& target) { return !target; });
    m_selectedSprite = nullptr;
    const int32_t targets = int32_t(m_tapCloneable.size());
    m_activeIndexPlacement = targets > 0 ? Platform::Random::UniformInt(m_rand, 0, targets - 1) : 0;
}

bool PtdTapCloneableCore::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (const CloneableEv* record = FirstMatching(m_cloneEvs, ev, scope)) {
        // The arriving event's id picks the sprite; the matching record gives only the size rule.
        // Both are stored before AutoPlacement, which needs them.
        m_selectedSprite = m_pool.Sprite(ev.m_eventId);
        m_selectedMaxSize = record->m_maxSize;
        m_nativeSizeRatio = record->m_nativeSizeRatio;
        BroadcastEvent(m_spriteSelectedEv);
        if (m_isAutoPlacement) AutoPlacement();
        return true;
    }
    if (FirstMatching(m_undoEvs, ev, scope)) {
        // The event counts as handled even if the pool had nothing to hide.
        if (m_pool.HideLast() && m_hasUndoneEv) BroadcastEvent(m_undoneEv);
        return true;
    }
    return false;
}

void PtdTapCloneableCore::AutoPlacement() {
    if (m_tapCloneable.empty()) return;
    if (PtdTapCloneable* target = m_tapCloneable[size_t(m_activeIndexPlacement)].Get())
        if (Platform::Node* area = target->GetClonedArea()) {
            const Platform::Vec2 size = area->GetRect().Size();
            const float x = RandomPos(size.x);
            const float y = RandomPos(size.y);
            ClonedOnTarget(*area, {x, y}, true);
        }
    // Moves on even if this target had no area, so that it does not hold up the rotation. With
    // three targets, index 2 is followed by 0.
    if (++m_activeIndexPlacement >= int32_t(m_tapCloneable.size())) m_activeIndexPlacement = 0;
}

float PtdTapCloneableCore::RandomPos(float size) {
    // A size of 100 gives half = 50, a draw from 0 to 49 and a result from -49 to 49. A size below
    // 2 gives 0.
    const int32_t half = int32_t(size * 0.5f);
    const int32_t a = half > 0 ? Platform::Random::UniformInt(m_rand, 0, half - 1) : 0;
    const bool negative = Platform::Random::UniformInt(m_rand, 1, 2) == 1;
    return float(negative ? -a : a);
}

void PtdTapCloneableCore::ClonedOnTarget(Platform::Node& area, Platform::Vec2 pos, bool isAutoPlace) {
    if (!m_ready || !m_selectedSprite || !m_pool.AnyHidden()) return;
    Platform::Node* image = m_pool.Show();
    if (!image) return;
    image->image->sprite = m_selectedSprite;
    ApplySizeRule(*image, m_nativeSizeRatio, m_selectedMaxSize);
    image->SetActive(true);
    // The parent comes first, because the scale and anchored position set below are relative to
    // it.
    image->SetParent(&area, false);
    image->GetRect().SetLocalScale({1, 1, 1});
    image->SetAsLastSibling();
    const Platform::Vec2 local = isAutoPlace ? pos : area.GetRect().ScreenToLocal(pos);
    image->GetRect().SetAnchoredPosition(local);
    if (m_hasClonedEv) BroadcastEvent(m_clonedEv);
    if (int32_t(m_pool.Shown().size()) == m_maxCount) BroadcastEvent(m_allReleasedEv);
    if (PtdParticleController* particles = m_particleController.Get())
        if (Platform::Node* effectArea = particles->m_area.Get()) {
            // Read after the copy has been positioned, so the effect area lands on it.
            const Platform::Vec3 at = image->GetRect().Position();
            effectArea->GetRect().SetPosition({at.x, at.y, 0});
        }
}

}  // namespace Pavrel::Pretend
