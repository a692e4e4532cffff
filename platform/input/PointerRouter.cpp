/*
 * Route drives the rest: a Down searches the scenes for the node hit, picks a target for each
 * event kind and stores them as a Press in m_pointers. Later Moves and the final Up or Cancel find
 * that Press by pointer id and send to the stored targets without choosing again. Just the click
 * repeats the hit test, at the release point. Scenes, roots and children are searched last to
 * first, so later ones win.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace Platform {
namespace {
Node* HitInTree(Node& node, Vec2 screen) {
    if (!node.ActiveSelf()) return nullptr;
    // A group that lets pointers through hides its whole subtree from the search, not just this
    // node.
    if (node.alphaGroup && !node.alphaGroup->blocksPointer) return nullptr;
    const bool clips =
        (node.rectMask && node.rectMask->enabled) || (node.shapeMask && node.shapeMask->enabled);
    const bool inside = node.GetRect().ContainsScreenPoint(screen);
    // Without an enabled mask the children are searched even when the point is outside this node,
    // as they may stick out of it. A shape mask counts by the node's rectangle here.
    if (!clips || inside) {
        for (size_t i = node.ChildCount(); i-- > 0;)
            if (Node* hit = HitInTree(*node.Child(i), screen)) return hit;
    }
    if (node.image && node.image->catchesPointer && inside) return &node;
    return nullptr;
}
}  // namespace

Node* PointerRouter::HitTest(Vec2 screen, Scenes scenes) {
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

bool PointerRouter::HeldByOther(const Node* target, int pointerId) const {
    if (!target) return false;
    for (const Press& p : m_pointers)
        if (p.pointerId != pointerId)
            for (const Ref<Node>& held : p.targets)
                if (held == target) return true;
    return false;
}

void PointerRouter::Send(const Press& press, PointerKind kind, bool evenInactive) {
    // The relay is read at sending time, so one removed since the press is skipped.
    if (Node* n = press.Target(kind).Get(); n && n->relay && (evenInactive || n->ActiveInTree()))
        n->relay->Dispatch(kind, press.ev);
}

// The pointer up and the end of a drag reach their node also when it has been
// switched off since the press, so that nothing it started stays held.
void PointerRouter::Release(Press done, Vec2 position, bool clickAllowed, Scenes scenes) {
    done.ev.delta = position - done.ev.position;
    done.ev.position = position;
    Send(done, PointerKind::Up, true);
    const Ref<Node>& click = done.Target(PointerKind::Click);
    // Listeners are compared, not the nodes hit: pressing a button's label and releasing on its
    // icon still clicks the button when both lead up to it.
    if (clickAllowed && click &&
        NearestListener(HitTest(position, scenes), PointerKind::Click) == click.Get())
        Send(done, PointerKind::Click);
    if (done.dragging) Send(done, PointerKind::EndDrag, true);
}

void PointerRouter::Route(const RawPointer& raw, Scenes scenes) {
    switch (raw.type) {
        case RawPointer::Type::Down: {
            // A press while pressed: its release was lost; end it without a click.
            if (Press* old = Find(raw.pointerId)) {
                // The press is copied and erased before anything is sent, so relays handling its
                // end find it already gone and its targets free.
                const Press done = *old;
                std::erase_if(m_pointers, [&](const Press& q) { return q.pointerId == raw.pointerId; });
                Release(done, raw.position, false, scenes);
            }
            const Vec2 at = raw.position;
            // Both edges count as inside. A lost press has been ended above already, even when the
            // new one is refused here.
            if (m_screen.x > 0 && !(at.x >= 0 && at.y >= 0 && at.x <= m_screen.x && at.y <= m_screen.y))
                return;
            Node* hit = HitTest(raw.position, scenes);
            Press p{raw.pointerId, {raw.pointerId, raw.position, {}, raw.position}, {}};
            // The index doubles as the PointerKind, so the kinds must match the order of targets.
            // Each is looked up separately: a button may take the click while a list above it
            // takes the drag.
            for (size_t k = 0; k < p.targets.size(); ++k) {
                Node* n = NearestListener(hit, PointerKind(k));
                // A target held by another pointer leaves this kind empty; the search does not go
                // on to a listener further up.
                if (!HeldByOther(n, raw.pointerId)) p.targets[k] = n;
            }
            m_pointers.push_back(p);
            Send(p, PointerKind::Down);
            return;
        }
        case RawPointer::Type::Move: {
            Press* p = Find(raw.pointerId);
            if (!p) return;
            p->ev.delta = raw.position - p->ev.position;
            p->ev.position = raw.position;
            // Measured from the press, not the last move: two moves of 3 pixels the same way make
            // 6, which passes 5, so the second sends BeginDrag and then Drag, with a delta of 3.
            if (!p->dragging && (raw.position - p->ev.pressPosition).Length() >= kDragThresholdPixels) {
                p->dragging = true;
                Send(*p, PointerKind::BeginDrag);
            }
            if (p->dragging) Send(*p, PointerKind::Drag);
            return;
        }
        case RawPointer::Type::Up:
        case RawPointer::Type::Cancel: {
            Press* p = Find(raw.pointerId);
            if (!p) return;
            const Press done = *p;
            std::erase_if(m_pointers, [&](const Press& q) { return q.pointerId == raw.pointerId; });
            Release(done, raw.position, raw.type == RawPointer::Type::Up, scenes);
            return;
        }
    }
}

}  // namespace Platform
