/*
 * Hands the children to a ChildArrangement each tick. The lambda runs only on a rebuild, so a
 * changed duration or spacing takes effect when the number of children next changes.
 */
#include "pretend/components/arrangement/PtdAllignable.h"

#include "pretend/components/arrangement/GlideTime.h"

namespace Pavrel::Pretend {

void PtdAllignable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    CheckGlideTime(*this, m_duration);
}

void PtdAllignable::UpdateComponent(float dt) {
    m_arranger.Update(GetNode(), dt, [this](std::vector<Platform::Rect*> rects) {
        return CAlligner(std::move(rects), m_duration, m_spacing);
    });
}

}  // namespace Pavrel::Pretend
