/*
 * Passes a tap on its owner to the controller set through InitController, along with the target
 * area. The position goes on as a screen point, and the false argument makes ClonedOnTarget
 * convert it. Taps do nothing while the component is inactive or has no controller.
 */
#include "pretend/components/placement/PtdTapCloneable.h"

#include "pretend/PtdObject.h"
#include "pretend/components/placement/PtdTapCloneableCore.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::Pretend {

void PtdTapCloneable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        owner->Gestures()->SetTappable();
        owner->Gestures()->OnTapListeners.Add(this, [this](Platform::Vec2 pos) { OnTap(pos); });
    }
    if (!m_clonedArea) m_clonedArea = &GetNode();
}

void PtdTapCloneable::OnTap(Platform::Vec2 pos) {
    PtdTapCloneableCore* controller = m_controller.Get();
    Platform::Node* area = m_clonedArea.Get();
    if (IsActive() && controller && area) controller->ClonedOnTarget(*area, pos, false);
}

}  // namespace Pavrel::Pretend
