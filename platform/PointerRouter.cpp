/*
 * Follows each pointer from press to release and sends its events to nodes' relays. Down runs the
 * hit test once and fixes the targets in a Press entry; Move and Up find that entry by pointer id
 * and keep using those targets, wherever the pointer has gone. Moves and releases without an entry
 * are ignored.
 */
#include "platform/PointerRouter.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace Platform {
namespace {
// Children are tried last to first and before the node itself, so later siblings and deeper nodes
// win. An inactive node, or an alpha group that does not block pointers, takes its whole subtree
// out of the search.
Node* HitInTree(Node& node, Vec2 screen) {
    if (!node.ActiveSelf()) return nullptr;
    if (node.alphaGroup && !node.alphaGroup->blocksPointer) return nullptr;
    const bool clips = (node.rectMask && node.rectMask->enabled) || (node.shapeMask && node.shapeMask->enabled);
    const bool inside = node.GetRect().ContainsScreenPoint(screen);
    // Without an enabled mask, children can be hit even outside their parent's rectangle.
    if (!clips || inside) {
        for (size_t i = node.ChildCount(); i-- > 0;)
            if (Node* hit = HitInTree(*node.Child(i), screen)) return hit;
    }
    if (node.image && node.image->catchesPointer && inside) return &node;
    return nullptr;
}
}  // namespace

Node* PointerRouter::HitTest(Vec2 screen, const std::vector<const Scene*>& scenes) {
    for (size_t s = scenes.size(); s-- > 0;) {
        const auto& roots = scenes[s]->Roots();
        for (size_t i = roots.size(); i-- > 0;)
            if (Node* hit = HitInTree(*roots[i], screen)) return hit;
    }
    return nullptr;
}

Node* PointerRouter::NearestListener(Node* hit, PointerKind kind) {
    for (Node* n = hit; n; n = n->Parent())
        if (n->relay && n->relay->ListensFor(kind)) return n;
    return nullptr;
}

PointerRouter::Press* PointerRouter::Find(int pointerId) {
    for (Press& p : m_pointers)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

// A target whose node was destroyed reads as null, so it no longer holds anything.
bool PointerRouter::HeldByOther(const Node* target, int pointerId) const {
    if (!target) return false;
    for (const Press& p : m_pointers)
        if (p.pointerId != pointerId &&
            (p.pressTarget == target || p.dragTarget == target || p.clickTarget == target))
            return true;
    return false;
}

// The state is checked again at each delivery, because the node may have been destroyed,
// deactivated or stripped of its relay since the press.
void PointerRouter::Send(const Ref<Node>& target, PointerKind kind, const PointerEvent& ev) {
    if (Node* n = target.Get(); n && n->relay && n->ActiveInTree()) n->relay->Dispatch(kind, ev);
}

void PointerRouter::Route(const RawPointer& raw, const std::vector<const Scene*>& scenes) {
    switch (raw.type) {
        case RawPointer::Type::Down: {
            // A repeated Down changes nothing; the first press stays in force until its Up.
            if (Find(raw.pointerId)) return;
            Node* hit = HitTest(raw.position, scenes);
            auto claim = [&](PointerKind kind) {
                Node* n = NearestListener(hit, kind);
                // A node held by another pointer yields no target at all; the search does not go
                // on to its ancestors.
                return HeldByOther(n, raw.pointerId) ? nullptr : n;
            };
            Press p{raw.pointerId, {raw.pointerId, raw.position, {}, raw.position}, claim(PointerKind::Down),
                    claim(PointerKind::Click), claim(PointerKind::BeginDrag)};
            // A relay that listens for Drag but not BeginDrag can still be dragged.
            if (!p.dragTarget) p.dragTarget = claim(PointerKind::Drag);
            m_pointers.push_back(p);
            Send(p.pressTarget, PointerKind::Down, p.ev);
            return;
        }
        case RawPointer::Type::Move: {
            Press* p = Find(raw.pointerId);
            if (!p) return;
            // The delta needs the previous position, so it is taken before that is overwritten.
            p->ev.delta = raw.position - p->ev.position;
            p->ev.position = raw.position;
            // Distance is measured from the press point, not summed along the path: a press at x =
            // 100 starts dragging at 105. That same move then sends BeginDrag followed by Drag.
            if (!p->dragging && (raw.position - p->ev.pressPosition).Length() >= kDragThresholdPixels) {
                p->dragging = true;
                Send(p->dragTarget, PointerKind::BeginDrag, p->ev);
            }
            if (p->dragging) Send(p->dragTarget, PointerKind::Drag, p->ev);
            return;
        }
        case RawPointer::Type::Up: {
            Press* p = Find(raw.pointerId);
            if (!p) return;
            p->ev.delta = raw.position - p->ev.position;
            p->ev.position = raw.position;
            // The entry is copied and removed before any handler runs, so handlers already find
            // this pointer gone and its targets free.
            const Press done = *p;
            std::erase_if(m_pointers, [&](const Press& q) { return q.pointerId == raw.pointerId; });
            Send(done.pressTarget, PointerKind::Up, done.ev);
            // The hit test runs after the Up handlers, so it sees changes they made to the tree. A
            // drag does not cancel the click if the release still resolves to the same node.
            if (done.clickTarget &&
                NearestListener(HitTest(raw.position, scenes), PointerKind::Click) == done.clickTarget.Get())
                Send(done.clickTarget, PointerKind::Click, done.ev);
            if (done.dragging) Send(done.dragTarget, PointerKind::EndDrag, done.ev);
            return;
        }
    }
}

}  // namespace Platform
