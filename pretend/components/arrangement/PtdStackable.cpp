/*
 * Validates the glide time at init, then lets a ChildArrangement build and tick the stack. The
 * authored fields are read only when it rebuilds, so later edits wait for the next change in child
 * count.
 */
#include "pretend/components/arrangement/PtdStackable.h"

#include "pretend/components/arrangement/GlideTime.h"

namespace Pavrel::Pretend {

void PtdStackable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    CheckGlideTime(*this, m_duration);
}

void PtdStackable::UpdateComponent(float dt) {
    m_stacker.Update(GetNode(), dt, [this](std::vector<Platform::Rect*> rects) {
        return CStacker(rects, m_startPos, int32_t(m_axis), m_direction, m_spacing, m_duration);
    });
}

}  // namespace Pavrel::Pretend
