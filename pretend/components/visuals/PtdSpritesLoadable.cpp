/*
 * Shows one sprite of an authored list, chosen by an arriving event. The tail of the event id is
 * matched against the ends of the sprite names, and the index found also picks the entry of the
 * parallel position list.
 */
#include "pretend/components/visuals/PtdSpritesLoadable.h"

#include "platform/support/Log.h"
#include "pretend/components/visuals/LoadableImage.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdSpritesLoadable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    ResolveTargetImage(*this, m_targetImage);
    // A mismatch is reported but accepted: with 3 sprites and 2 positions, the third sprite is
    // shown without a move.
    if (m_spritePosition.size() != m_spriteList.size())
        Platform::Log::Error("sprites loadable " + GetNode().Path() + " has " +
                             std::to_string(m_spriteList.size()) + " sprites but " +
                             std::to_string(m_spritePosition.size()) +
                             " positions; sprites without one stay in place");
}

bool PtdSpritesLoadable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const BaseReceiverEv* record = FirstMatching(m_onShouldLoadSpriteEv, ev, scope);
    if (!record) return false;
    const int32_t index = GetSpriteIndex(EventIdTail(ev, *record));
    if (index >= 0) Load(size_t(index));
    return true;
}

// List order matters when names share an ending: with "cat_11" before "cat_1", the tail "1" finds
// "cat_11". Empty list entries are skipped, and an empty tail matches the first sprite present.
int32_t PtdSpritesLoadable::GetSpriteIndex(std::string_view nameIndex) const {
    for (size_t i = 0; i < m_spriteList.size(); ++i)
        if (m_spriteList[i] && std::string_view(m_spriteList[i]->name).ends_with(nameIndex))
            return int32_t(i);
    return -1;
}

// The index must lie within m_spriteList; only the position list is range-checked here.
void PtdSpritesLoadable::Load(size_t index) {
    Platform::Node* target = m_targetImage.Get();
    if (!target || !target->image) return;
    target->image->sprite = m_spriteList[index];
    if (index < m_spritePosition.size() && m_spritePosition[index].m_shouldChangePosition)
        target->GetRect().SetAnchoredPosition(m_spritePosition[index].m_position);
    SizeToNative(*target, m_nativeSizeRatio);
}

}  // namespace Pavrel::Pretend
