#include "pretend/components/placement/PtdStickable.h"

#include "pretend/PtdObject.h"
#include "pretend/controllers/ICollider.h"
#include "pretend/events/CollisionSenderEv.h"
#include "pretend/events/EventMatch.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

namespace {
// seconds of a centring slide authored with no duration
constexpr float kDefaultCentreSlide = 0.2f;
}  // namespace

// The dropped object is the one that slides, is in action and keeps the
// placement in its record, also when this component sits on the object it
// landed on: the record of the landing object would not bring the dropped one
// back to its place.
bool PtdStickable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const StickableEv* record = FirstMatching(m_stickEvs, ev, scope);
    const auto* collision = record ? dynamic_cast<const CollisionSenderEv*>(&ev) : nullptr;
    if (!collision) return false;
    const OnCollideData& data = collision->m_data;
    PtdObject* child = data.m_collider ? data.m_collider->Owner() : nullptr;
    PtdObject* parent = data.m_otherCollider ? data.m_otherCollider->Owner() : nullptr;
    Platform::Node* parentArea = data.m_otherColliderData.m_area.Get();
    if (!child || !parent || !parentArea) return false;
    DoStick(*record, *parent, *parentArea, *child, data.m_colliderData.m_area.Get());
    if (const auto& saved = child->ObjectData()) {
        saved->RemovePair(SaveKeys::StickToOther);
        saved->InsertPair(KVData(SaveKeys::ColliderArea, data.m_otherColliderData.m_id));
    }
    return false;
}

// A new slide of the same object replaces the running one, which never
// completes. The slide of another object is finished first, so that that object
// reaches its place and is free again.
void PtdStickable::DoStick(const StickableEv& ev, PtdObject& parent, Platform::Node& parentArea,
                           PtdObject& child, const Platform::Node* childArea) {
    if (PtdObject* previous = m_sliding.Get(); previous && previous != &child && m_tweenMove) {
        m_tweenMove->FastForward();
        m_tweenMove->UpdateTween(0.0f);
        previous->IsInAction = false;
    }
    child.IsInAction = true;
    Platform::Node& childNode = child.RootTransform().GetNode();
    if (ev.m_centerToParent) {
        childNode.SetParent(&parentArea, true);
        const float duration = ev.m_duration == 0.0f ? kDefaultCentreSlide : ev.m_duration;
        // an object colliding with its own rect has its area at its centre
        const Platform::Vec2 areaOffset =
            childArea && childArea != &childNode ? childArea->GetRect().AnchoredPosition() : Platform::Vec2{};
        m_tweenMove = std::make_unique<Tween::CTweenMove>(childNode, ev.m_offset - areaOffset, duration,
                                                          m_moveEase, Tween::TargetType::Rect);
        m_tweenMove->SetCompleteCallback([this, sent = ev.m_onStickedEv] { BroadcastEvent(sent); });
    } else {
        m_tweenMove = std::make_unique<Tween::CTweenMove>(
            childNode, child.RootTransform().AnchoredPosition() + ev.m_offset, ev.m_duration, m_moveEase,
            Tween::TargetType::Rect);
        const Platform::Ref<Platform::Node> area = &parentArea, node = &childNode;
        m_tweenMove->SetCompleteCallback([this, area, node, sent = ev.m_onStickedEv] {
            if (area && node) node->SetParent(area.Get(), true);
            BroadcastEvent(sent);
        });
    }
    m_tweenMove->Start();
    m_sliding = &child;
    child.SetParent(&parent);
}

void PtdStickable::UpdateComponent(float dt) {
    if (!m_tweenMove || m_tweenMove->UpdateTween(dt)) return;
    m_tweenMove.reset();
    if (PtdObject* sliding = m_sliding.Get()) sliding->IsInAction = false;
    m_sliding = nullptr;
}

}  // namespace Pavrel::Pretend
