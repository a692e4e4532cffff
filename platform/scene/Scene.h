#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Node;

// A tree of root nodes. A live scene's behaviours are run by the engine; a dormant
// one (a scene being built, or the template library) only holds nodes.
class Scene {
public:
    Scene(std::string name, int buildIndex, bool live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // the most nodes a scene holds: what its file builds (templates expanded)
    // and the copies made while it plays, so that nothing stalls or exhausts memory
    static constexpr size_t kMaxNodes = 100000;

    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }
    bool IsLive() const { return m_live; }
    size_t NodeCount() const { return m_nodeCount; }

    Node& CreateRoot(std::string name);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_roots; }
    // A path whose first element names a root ("Canvas/Main").
    Node* Find(std::string_view path) const;

private:
    friend class Node;
    friend class Engine;
    std::string m_name;
    int m_buildIndex;
    bool m_live;
    // kept up by the nodes themselves; declared before the roots, which it outlives
    size_t m_nodeCount = 0;
    std::vector<std::unique_ptr<Node>> m_roots;
};

}  // namespace Platform
