/*
 * Creates a scene's root nodes and looks nodes up by path, handing what follows the first slash to
 * the root it names.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Node.h"

namespace Platform {

Scene::Scene(std::string name, int buildIndex, bool live)
    : m_name(std::move(name)), m_buildIndex(buildIndex), m_live(live) {}

// Defined here because destroying the roots needs the complete Node type.
Scene::~Scene() = default;

Node& Scene::CreateRoot(std::string name) {
    m_roots.push_back(std::make_unique<Node>(std::move(name), *this));
    return *m_roots.back();
}

Node* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    // The first root of that name decides; a later namesake is not searched.
    for (const auto& r : m_roots)
        if (r->Name() == root)
            return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

}  // namespace Platform
