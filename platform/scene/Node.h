// The scene room: nodes, rects and parts, behaviours and their registry, scenes as data, routines.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Pointer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Parts.h"
#include "platform/scene/Rect.h"

namespace Platform {

class Scene;

// A scene object: a rect, optional parts and owned behaviours, in a tree.
// Nodes are created through a scene or a parent and owned by them.
class Node final : public Object {
public:
    Node(std::string name, Scene& scene);
    ~Node() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool ActiveSelf() const { return m_active; }
    bool ActiveInTree() const;
    void SetActive(bool active);

    Node* Parent() const { return m_parent; }
    Scene& GetScene() const { return *m_scene; }
    size_t ChildCount() const { return m_children.size(); }
    Node* Child(size_t i) const { return m_children[i].get(); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    Node& CreateChild(std::string name);
    bool IsAncestorOf(const Node& other) const;

    // Moves the node under `parent` (none: a root of the parent's... own scene). With
    // keepWorldPlacement the world position, rotation and scale stay as they were.
    void SetParent(Node* parent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // A '/'-separated path of child names below this node.
    Node* Find(std::string_view path) const;
    // The path from the scene root, root name first.
    std::string Path() const;

    Rect& GetRect() { return m_rect; }
    const Rect& GetRect() const { return m_rect; }

    std::optional<Image> image;
    std::optional<TextLabel> text;
    std::optional<AlphaGroup> alphaGroup;
    std::optional<RectMask> rectMask;
    std::optional<ShapeMask> shapeMask;
    std::optional<ScreenScaler> scaler;
    std::optional<PointerRelay> relay;
    std::optional<Animator> animator;

    // Bumped whenever the text of `text` should be drawn anew; drawing caches on it.
    uint64_t textVersion = 0;

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return static_cast<T&>(AddBehaviour(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Behaviour& AddBehaviour(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return m_behaviours; }

    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : m_behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& b : m_behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    // Every T on this node and its descendants, depth-first pre-order.
    template <class T>
    void CollectBehaviours(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_active) return;
        for (const auto& b : m_behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        for (const auto& c : m_children) c->CollectBehaviours(out, includeInactive);
    }
    template <class T>
    T* GetBehaviourInParents() const {
        for (const Node* n = this; n; n = n->m_parent)
            if (T* t = n->GetBehaviour<T>()) return t;
        return nullptr;
    }


private:
    friend class Scene;
    friend class Engine;
    std::unique_ptr<Node> Detach();
    void Attach(std::unique_ptr<Node> self, Node* parent, size_t index);
    void SetScene(Scene& scene);

    std::string m_name;
    bool m_active = true;
    Scene* m_scene;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    Rect m_rect{*this};
};

}  // namespace Platform
