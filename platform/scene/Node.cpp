/*
 * Maintains the tree of nodes: each is owned by its parent's child list or, without a parent, by
 * its scene's root list, and moves between them by Detach and Attach. Each node also counts
 * towards its scene's node count, which SetScene transfers with the subtree. When a change brings
 * behaviours into a live scene, or switches a node on there, the current engine, if there is one,
 * is told.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace Platform {

Node::Node(std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene) { ++scene.m_nodeCount; }

Node::~Node() { --m_scene->m_nodeCount; }

bool Node::ActiveInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_active) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    // A node switched on below an inactive parent is not awakened here.
    if (active && m_scene->IsLive() && Engine::HasCurrent() && ActiveInTree()) Engine::Current().AwakenTree(*this);
}

Node& Node::CreateChild(std::string name) {
    m_children.push_back(std::make_unique<Node>(std::move(name), *m_scene));
    Node& child = *m_children.back();
    child.m_parent = this;
    return child;
}

bool Node::IsAncestorOf(const Node& other) const {
    for (const Node* n = other.m_parent; n; n = n->m_parent)
        if (n == this) return true;
    return false;
}

Behaviour& Node::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
    behaviour->m_node = this;
    m_behaviours.push_back(std::move(behaviour));
    Behaviour& added = *m_behaviours.back();
    if (m_scene->IsLive() && Engine::HasCurrent()) Engine::Current().Track(added);
    return added;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Taken out first, so that the erase drops an empty pointer and not this node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return self;
}

void Node::Attach(std::unique_ptr<Node> self, Node* parent, size_t index) {
    auto& siblings = parent ? parent->m_children : m_scene->m_roots;
    m_parent = parent;
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

// Recurses, so that each descendant's destructor later lowers the count of the scene it ended up
// in.
void Node::SetScene(Scene& scene) {
    --m_scene->m_nodeCount;
    ++scene.m_nodeCount;
    m_scene = &scene;
    for (auto& c : m_children) c->SetScene(scene);
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    // Ownership runs from parent to child, so a node below itself would form a loop cut off from
    // the scene.
    if (parent == this || (parent && IsAncestorOf(*parent))) {
        Log::Error("node " + Path() + " cannot become a child of its own subtree");
        return;
    }
    if (parent == m_parent) return;
    // Read before the move, while the old parent still applies.
    const Vec3 worldPos = m_rect.Position();
    const float worldRot = m_rect.Rotation();
    const Vec3 worldScale = m_rect.LossyScale();
    Scene& target = parent ? *parent->m_scene : *m_scene;
    // Must be worked out before SetScene changes m_scene.
    const bool wakes = !m_scene->IsLive() && target.IsLive();

    std::unique_ptr<Node> self = Detach();
    if (&target != m_scene) SetScene(target);
    // Attach caps the index at the list size, so SIZE_MAX appends.
    Attach(std::move(self), parent, SIZE_MAX);

    if (keepWorldPlacement) {
        // World scale 3 under a parent scaled 2 gives local 1.5; an axis where the parent's scale
        // is 0 takes the world value undivided.
        const Vec3 ps = parent ? parent->m_rect.LossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_rect.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
        m_rect.SetRotation(worldRot);
        m_rect.SetPosition(worldPos);
    }
    if (wakes && Engine::HasCurrent()) Engine::Current().AdoptTree(*this);
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    const int from = SiblingIndex();
    if (from < 0) return;
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to) return;
    // The target index counts after removal: A, B, C with A sent to 2 becomes B, C, A.
    std::unique_ptr<Node> self = std::move(siblings[size_t(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    const auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    SetSiblingIndex(int(siblings.size()) - 1);
}

// An empty path gives this node. Each step takes the first child of that name and does not go back
// to try a later one of the same name.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : n->m_children)
            if (c->m_name == part) {
                next = c.get();
                break;
            }
        n = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

std::string Node::Path() const {
    if (!m_parent) return m_name;
    return m_parent->Path() + "/" + m_name;
}

}  // namespace Platform
