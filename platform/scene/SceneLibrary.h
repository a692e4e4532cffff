#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class LoadContext;
class Node;
class Resources;
class Scene;
class TextCatalog;

// The game's scene data: the build list (content/scenes/build.json), scene files
// (content/scenes/<name>.json) and node templates (content/templates/<name>.json),
// which scenes include as roots, use as nodes ("template" in a node) and point at
// ("@name"). Templates are built once into a dormant scene and cloned from there.
class SceneLibrary {
public:
    // Labels with a catalog key show `texts`' text of it.
    SceneLibrary(std::filesystem::path contentDir, Resources& resources, const TextCatalog& texts);
    ~SceneLibrary();

    const std::vector<std::string>& BuildList() const { return m_buildList; }
    // -1 when the scene is not in the build list.
    int BuildIndexOf(std::string_view name) const;
    std::filesystem::path SceneFile(std::string_view name) const;

    // A dormant scene built from a file; none (with an error line) when the file
    // is missing or is not a scene. Faulty items inside are skipped with error lines.
    std::unique_ptr<Scene> Build(const std::filesystem::path& file, int buildIndex);
    // The root of a built template; none when there is no such template.
    Node* Template(std::string_view name);

private:
    const nlohmann::json* TemplateJson(std::string_view name);
    void BuildNode(const nlohmann::json& j, Node* parent, Scene& scene, LoadContext& ctx, int depth);
    void BuildRoots(const nlohmann::json& nodes, Scene& scene, LoadContext& ctx, int depth);

    std::filesystem::path m_contentDir;
    Resources& m_resources;
    const TextCatalog& m_texts;
    std::vector<std::string> m_buildList;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> m_templateJson;
    std::unordered_map<std::string, Node*> m_templateRoots;
    std::unique_ptr<Scene> m_templates;
};

}  // namespace Platform
