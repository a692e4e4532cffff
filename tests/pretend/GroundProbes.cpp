#include "tests/pretend/GroundProbes.h"

#include "platform/Rect.h"
#include "platform/SceneFields.h"
#include "pretend/PtdObject.h"
#include "tests/pretend/ObjectProbes.h"
#include "tests/pretend/Probes.h"
#include "ui/CGestureHandler.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace PretendTesting {

using namespace Pavrel;

void ProbeCarry::InitComponent(Pavrel::Core::ISceneStarter&, Pretend::IGameController& gc) {
    Pretend::PtdObject& owner = *Owner();
    owner.InitGestureHandler();
    UI::CGestureHandler& gestures = *owner.Gestures();
    gestures.SetDraggable();
    gestures.OnStartSwipeListeners.Add(this, [this, &gc](const UI::SwipeEventData&) {
        Pretend::PtdObject& obj = *Owner();
        if (obj.IsInAction) return;
        gc.BeginComponentInteraction(obj);
        if (Platform::Rect* root = gc.MainRoot()) obj.GetNode().SetParent(&root->GetNode(), true);
        obj.SetParent(nullptr);
        obj.IsInAction = true;
        m_carrying = true;
    });
    gestures.OnSwipingListeners.Add(this, [this](const UI::SwipeEventData& ev) {
        if (!m_carrying) return;
        Platform::Rect& rect = Owner()->RootTransform();
        rect.SetPosition(rect.Position() + Platform::Vec3(ev.Delta));
    });
    gestures.OnEndSwipeListeners.Add(this, [this, &gc](const UI::SwipeEventData&) {
        if (!m_carrying) return;
        m_carrying = false;
        Pretend::PtdObject& obj = *Owner();
        gc.ProcessComponentInteraction(obj);
        obj.IsInAction = false;
    });
}

std::string ProbeGravity::Label() const { return Owner() ? Owner()->ObjectId() : std::string("?"); }

Platform::Rect* ProbeGravity::GroundedArea() const { return Owner() ? &Owner()->RootTransform() : nullptr; }

Box ProbeGravity::GroundBound() const { return RectExtensions::RectAgainstRoot(*GroundedArea()); }

void ProbeGravity::SetShouldFall(bool shouldFall) {
    m_shouldFall = shouldFall;
    if (shouldFall) return;
    m_beganLanded = false;
    m_landed = 0;
}

void ProbeGravity::SetBeganLanded(bool beganLanded) {
    m_beganLanded = beganLanded;
    Calls().push_back(Label() + ".touched");
}

void ProbeGravity::OnFalling(float) {
    RectExtensions::AddPosY(*GroundedArea(), -m_fallStep);
    Calls().push_back(Label() + ".fall");
}

bool ProbeGravity::HasGrounded(float) {
    Calls().push_back(Label() + ".land");
    return ++m_landed >= m_landingTicks;
}

bool ProbeGround::IsGrounded(Pretend::IGravityable& gravityable) {
    const Platform::Node* area = m_groundArea.Get();
    return area &&
           RectExt::Intersects(RectExtensions::RectAgainstRoot(area->GetRect()), gravityable.GroundBound());
}

void ProbeRespawn::Reinit() {
    m_left = m_frames;
    Calls().push_back(Owner()->ObjectId() + ".reinit:respawn");
}

bool ProbeRespawn::Respawn(float) {
    Calls().push_back(Owner()->ObjectId() + ".respawn");
    return --m_left > 0;
}

void ProbeReinit::Reinit() { Calls().push_back(Owner()->ObjectId() + ".reinit:" + ComponentId()); }

void RegisterGroundProbes() {
    RegisterObjectProbes();
    Platform::RegisterBehaviour<ProbeCarry>("ProbeCarry");
    Platform::RegisterBehaviour<ProbeGravity>("ProbeGravity");
    Platform::RegisterBehaviour<ProbeGround>("ProbeGround");
    Platform::RegisterBehaviour<ProbeRespawn>("ProbeRespawn");
    Platform::RegisterBehaviour<ProbeReinit>("ProbeReinit");
}

}  // namespace PretendTesting
