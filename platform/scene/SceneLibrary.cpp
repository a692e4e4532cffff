/*
 * Turns JSON scene files and node templates into trees of nodes. Build reads one scene file, hands
 * its sprite names to the resources, builds the included templates' nodes as roots, then the
 * scene's own nodes, and resolves references last. Template does the same for one template, inside
 * a shared scene. Both go through BuildRoots to the recursive BuildNode, which merges a node's
 * JSON over its template's before creating the node. The LoadContext passed along holds the
 * position for error lines and the chain of templates being expanded, so both must be kept current
 * around each step. Parsed templates and built template roots are cached by name.
 */
#include "platform/scene/SceneLibrary.h"

#include <algorithm>

#include "platform/assets/TextCatalog.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFields.h"
#include "platform/storage/Files.h"
#include "platform/support/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace Platform {
namespace {
// deepest node nesting a file may have
constexpr int kMaxDepth = 64;
// deepest JSON nesting of a node that uses a template: merging deeper values
// would recurse without bound (a node tree of kMaxDepth levels stays well inside)
constexpr int kMaxMergeDepth = 512;

// Whether `j` nests deeper than `limit` levels; the walk stops at the limit.
bool NestsDeeper(const json& j, int limit) {
    // Plain values take up no level, so a limit of 0 still accepts a number but refuses even an
    // empty array. For {"a": [1]} a limit of 2 is enough: the object is met at 2, the array at 1
    // and the number at 0. With a limit of 1 the array is met at 0 and the answer is true.
    if (!j.is_structured()) return false;
    if (limit <= 0) return true;
    for (const json& v : j)
        if (NestsDeeper(v, limit - 1)) return true;
    return false;
}

// The chain of templates as it reads in an error line: "a -> b -> a".
std::string ChainText(const std::vector<std::string>& chain, const std::string& last) {
    std::string text;
    for (const std::string& t : chain) text += t + " -> ";
    return text + last;
}

// Keeps a template on the context's chain while it is being expanded.
class ChainEntry {
public:
    // Holds a reference to the context's own chain, so the context must outlive the entry. The
    // destructor drops whatever is last, which is right only while entries end in the reverse
    // order of their making, as scoped locals do.
    ChainEntry(LoadContext& ctx, std::string name) : m_chain(ctx.TemplateChain()) {
        m_chain.push_back(std::move(name));
    }
    ~ChainEntry() { m_chain.pop_back(); }
    // A copy would pop the chain a second time.
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;

private:
    std::vector<std::string>& m_chain;
};

// A name on the chain belongs to a template whose expansion is still open, so using it again below
// that point would go on without end.
bool InChain(LoadContext& ctx, const std::string& name) {
    const auto& chain = ctx.TemplateChain();
    return std::find(chain.begin(), chain.end(), name) != chain.end();
}

// The part of a template's node tree that an override names: "A/B" is the
// child "B" of its child "A" (the empty path the node itself), "#Type" after it
// the first behaviour of that type.
json* OverrideTarget(json& node, std::string_view path) {
    std::string_view type;
    // The first '#' splits the path: "A/B#Type" leaves "A/B" to walk and "Type" to look for. A
    // child whose name contains '#' or '/' can therefore not be addressed.
    if (const size_t hash = path.find('#'); hash != std::string_view::npos) {
        type = path.substr(hash + 1);
        path = path.substr(0, hash);
    }
    json* at = &node;
    while (!path.empty()) {
        // For "A/B" the first round takes "A" and leaves "B"; the second finds no slash, takes all
        // of "B" and leaves nothing, which ends the walk. Among siblings of the same name the
        // first one is taken.
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        const auto child = std::find_if(children->begin(), children->end(), [&](const json& c) {
            return c.is_object() && c.contains("name") && c["name"] == name;
        });
        if (child == children->end()) return nullptr;
        at = &*child;
    }
    if (type.empty()) return at;
    const auto behaviours = at->find("behaviours");
    if (behaviours == at->end() || !behaviours->is_array()) return nullptr;
    const auto behaviour = std::find_if(behaviours->begin(), behaviours->end(), [&](const json& b) {
        return b.is_object() && b.contains("type") && b["type"] == type;
    });
    return behaviour == behaviours->end() ? nullptr : &*behaviour;
}

// `error` is set only on failure, and is worded to follow the file's path in the caller's log
// line.
std::optional<json> ReadJsonFile(const fs::path& file, std::string& error) {
    const auto text = ReadFileText(file);
    if (!text) {
        error = "cannot be read";
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, which has to
    // be tested before the value is used.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        error = "is not valid JSON";
        return std::nullopt;
    }
    return j;
}

// Applies a node's "rect" object; returns false after error lines.
void LoadRect(const json& j, Rect& rect, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("expected an object");
    // The key is checked first because reading a missing key of a const object is undefined. The
    // setter runs only after a successful load, so a faulty value leaves that part of the rect as
    // it was.
    auto vec2 = [&](const char* key, void (Rect::*set)(Vec2), Vec2 current) {
        if (!j.contains(key)) return;
        ctx.SetFieldPath(std::string("rect.") + key);
        Vec2 v = current;
        if (LoadValue(j[key], v, ctx)) (rect.*set)(v);
    };
    // An unknown key gets an error line, but the known ones beside it are still applied.
    for (auto it = j.begin(); it != j.end(); ++it) {
        static const char* const known[] = {"anchoredPosition", "sizeDelta", "pivot", "anchorMin", "anchorMax",
                                            "offsetMin", "offsetMax", "localScale", "rotation"};
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) {
            ctx.SetFieldPath("rect." + it.key());
            ctx.Error("no such field");
        }
    }
    // The fields are applied in this order, whatever their order in the JSON. Each current value
    // is read just before its own setter, after the earlier setters have run.
    vec2("anchorMin", &Rect::SetAnchorMin, rect.AnchorMin());
    vec2("anchorMax", &Rect::SetAnchorMax, rect.AnchorMax());
    vec2("pivot", &Rect::SetPivot, rect.Pivot());
    vec2("sizeDelta", &Rect::SetSizeDelta, rect.SizeDelta());
    vec2("anchoredPosition", &Rect::SetAnchoredPosition, rect.AnchoredPosition());
    vec2("offsetMin", &Rect::SetOffsetMin, rect.OffsetMin());
    vec2("offsetMax", &Rect::SetOffsetMax, rect.OffsetMax());
    if (j.contains("localScale")) {
        ctx.SetFieldPath("rect.localScale");
        Vec3 s = rect.LocalScale();
        if (LoadValue(j["localScale"], s, ctx)) rect.SetLocalScale(s);
    }
    if (j.contains("rotation")) {
        ctx.SetFieldPath("rect.rotation");
        // A single number, the angle about z. It starts from 0 and not from the present rotation,
        // and x and y are set to 0.
        float z = 0;
        if (LoadValue(j["rotation"], z, ctx)) rect.SetLocalEulerAngles({0, 0, z});
    }
    ctx.SetFieldPath({});
}

// The sprite names a scene's images use ("image": {"sprite": ...}), to decode
// them together; a node level is a few JSON levels, and deeper files are refused later.
void CollectSprites(const json& j, std::vector<std::string>& out, int depth = 0) {
    // Nested nodes take two JSON levels each, the "children" array and the node object, so 4 * 64
    // = 256 levels leave room for 64 levels of nodes. Anything deeper is just not collected. A
    // sprite used twice is listed twice.
    if (depth > 4 * kMaxDepth) return;
    if (j.is_object()) {
        if (const auto image = j.find("image"); image != j.end() && image->is_object())
            if (const auto sprite = image->find("sprite"); sprite != image->end() && sprite->is_string())
                out.push_back(sprite->get<std::string>());
        for (const auto& v : j) CollectSprites(v, out, depth + 1);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectSprites(v, out, depth + 1);
    }
}

// Loads an optional part of a node: true gives a part with its default values, false leaves the
// node without one, and other values go to LoadFields. A node can so drop a part its template has
// by writing false for it. `skip` names a key that the caller handles itself.
template <class Part>
void LoadPart(const json& j, const char* key, std::optional<Part>& part, LoadContext& ctx,
              std::string_view skip = {}) {
    ctx.SetFieldPath(key);
    part.emplace();
    if (j.is_boolean()) {
        if (!j.get<bool>()) part.reset();
    } else {
        LoadFields(j, *part, ctx, skip);
    }
    ctx.SetFieldPath({});
}
}  // namespace

// When the build list cannot be read, the list stays empty and the library still works: scenes can
// be built by path, and BuildIndexOf gives -1. The resources and texts are kept by reference and
// must outlive the library.
SceneLibrary::SceneLibrary(fs::path contentDir, Resources& resources, const TextCatalog& texts)
    : m_contentDir(std::move(contentDir)),
      m_resources(resources),
      m_texts(texts),
      m_templates(std::make_unique<Scene>("templates", -1, false)) {
    std::string error;
    const fs::path file = m_contentDir / "scenes" / "build.json";
    auto j = ReadJsonFile(file, error);
    if (!j) {
        Log::Error(file.string() + " " + error + ": no scenes are listed");
        return;
    }
    const json* scenes = j->is_object() && j->contains("scenes") ? &(*j)["scenes"] : nullptr;
    if (!scenes || !scenes->is_array()) {
        Log::Error(file.string() + ": \"scenes\" must be an array of scene names");
        return;
    }
    for (const json& s : *scenes) {
        // An entry that is no string takes up no index: from ["a", 5, "b"] the scene "b" gets
        // index 1.
        if (s.is_string())
            m_buildList.push_back(s.get<std::string>());
        else
            Log::Error(file.string() + ": a scene name is not a string");
    }
}

// Defined here because the header only declares Scene, and destroying the unique_ptr to it needs
// the full type.
SceneLibrary::~SceneLibrary() = default;

int SceneLibrary::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < m_buildList.size(); ++i)
        if (m_buildList[i] == name) return int(i);
    return -1;
}

fs::path SceneLibrary::SceneFile(std::string_view name) const {
    return m_contentDir / "scenes" / (std::string(name) + ".json");
}

// Gives the parsed template, reading its file at the first request. The pointer stays good while
// the library lives, since the cache owns each value on the heap and drops none. A result that is
// not null has a "nodes" array, which callers index without checking, though the array may be
// empty.
const json* SceneLibrary::TemplateJson(std::string_view name) {
    const std::string key(name);
    if (auto it = m_templateJson.find(key); it != m_templateJson.end()) return it->second.get();
    // Template names are plain file names inside content/templates.
    if (key.empty() || key.find_first_of("/\\") != std::string::npos || key[0] == '.') return nullptr;
    const fs::path file = m_contentDir / "templates" / (key + ".json");
    std::string error;
    auto j = ReadJsonFile(file, error);
    if (j && (!j->is_object() || !j->contains("nodes") || !(*j)["nodes"].is_array())) {
        error = "has no \"nodes\" array";
        j.reset();
    }
    if (!j) {
        Log::Error("template " + file.string() + " " + error);
        // The failure is cached as well, so a broken template is read and logged once, however
        // many nodes use it.
        m_templateJson.emplace(key, nullptr);
        return nullptr;
    }
    auto stored = std::make_unique<json>(std::move(*j));
    const json* result = stored.get();
    m_templateJson.emplace(key, std::move(stored));
    return result;
}

Node* SceneLibrary::Template(std::string_view name) {
    const std::string key(name);
    if (auto it = m_templateRoots.find(key); it != m_templateRoots.end()) return it->second;
    m_templateRoots[key] = nullptr;  // a template that points at itself finds none
    const json* j = TemplateJson(name);
    if (!j || (*j)["nodes"].empty()) return nullptr;
    LoadContext ctx("templates/" + key + ".json", *m_templates, m_resources, this);
    // All templates are built into one scene, so the number of roots before the build tells where
    // the new ones start: with 3 roots already there, this template's root is index 3. Further
    // nodes of the file are built too, but only the first new root is returned.
    const size_t before = m_templates->Roots().size();
    BuildRoots((*j)["nodes"], *m_templates, ctx, 0);
    ctx.ResolveReferences();
    Node* root = m_templates->Roots().size() > before ? m_templates->Roots()[before].get() : nullptr;
    m_templateRoots[key] = root;
    return root;
}

std::unique_ptr<Scene> SceneLibrary::Build(const fs::path& file, int buildIndex) {
    std::string error;
    auto j = ReadJsonFile(file, error);
    if (j && !j->is_object()) {
        error = "is not a scene object";
        j.reset();
    }
    if (!j) {
        Log::Error("scene " + file.string() + " " + error);
        return nullptr;
    }
    // The file name without its extension serves as the scene's name unless "scene" gives a
    // string.
    std::string name = file.stem().string();
    if (const auto it = j->find("scene"); it != j->end() && it->is_string()) name = it->get<std::string>();
    auto scene = std::make_unique<Scene>(name, buildIndex, false);
    LoadContext ctx(file.filename().string(), *scene, m_resources, this);
    // A wrong type of "scene" can be reported only here, because the context for error lines needs
    // the scene, and the scene needed its name first.
    if (const auto it = j->find("scene"); it != j->end() && !it->is_string()) {
        ctx.SetFieldPath("scene");
        ctx.Error(std::string("expected a string, found ") + it->type_name());
    }
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.key() != "scene" && it.key() != "include" && it.key() != "nodes") {
            ctx.SetFieldPath(it.key());
            ctx.Error("no such field");
        }
    ctx.SetFieldPath({});
    std::vector<std::string> sprites;
    // Only the scene's own JSON is searched. Sprites named inside the templates it uses are not in
    // the list.
    CollectSprites(*j, sprites);
    m_resources.Prefetch(sprites);
    if (j->contains("include")) {
        const json& inc = (*j)["include"];
        // Includes are built before the scene's own nodes, so their roots come first. An include
        // brings in all nodes of the template, while a node's "template" key uses only the first.
        // A value that is no array skips the loop and is reported after it.
        for (size_t i = 0; inc.is_array() && i < inc.size(); ++i) {
            ctx.SetFieldPath("include[" + std::to_string(i) + "]");
            const std::string included = inc[i].is_string() ? inc[i].get<std::string>() : std::string();
            const json* t = included.empty() ? nullptr : TemplateJson(included);
            if (t) {
                // The included name is on the chain while its nodes are built, so if template "a"
                // uses itself in a node, the error reads "template cycle a -> a". The entry ends
                // with each round, so the same template may be included twice.
                ChainEntry entry(ctx, included);
                BuildRoots((*t)["nodes"], *scene, ctx, 0);
            } else {
                ctx.Error("no such template");
            }
        }
        if (!inc.is_array()) {
            ctx.SetFieldPath("include");
            ctx.Error("expected an array of template names");
        }
        ctx.SetFieldPath({});
    }
    if (j->contains("nodes")) BuildRoots((*j)["nodes"], *scene, ctx, 0);
    // Done once and last, when the included nodes and the scene's own all exist.
    ctx.ResolveReferences();
    return scene;
}

// One faulty node does not stop the ones after it. The array check matters for a scene's "nodes";
// for templates TemplateJson has already made it.
void SceneLibrary::BuildRoots(const json& nodes, Scene& scene, LoadContext& ctx, int depth) {
    if (!nodes.is_array()) {
        ctx.SetFieldPath("nodes");
        ctx.Error("expected an array of nodes");
        ctx.SetFieldPath({});
        return;
    }
    for (const json& n : nodes) BuildNode(n, nullptr, scene, ctx, depth);
}

// Builds one node and, by recursion, its children. A "template" key is expanded first, into a
// merged copy; then the node is created, its keys are loaded, and the children follow. A fault in
// the node as a whole drops it with its children, while a fault in one field costs only that
// field.
void SceneLibrary::BuildNode(const json& authored, Node* parent, Scene& scene, LoadContext& ctx, int depth) {
    const std::string parentPath = parent ? parent->Path() + "/" : "";
    if (!authored.is_object()) {
        ctx.SetNode(parentPath + "?");
        ctx.Error("a node must be an object");
        return;
    }
    // Roots have depth 0, so depths 0 to 64 are accepted and 65 is refused. Each further template
    // in a chain also uses up one level.
    if (depth > kMaxDepth) {
        ctx.SetNode(parentPath + "?");
        ctx.Error("nodes nest too deep");
        return;
    }
    // A refusal drops the node and everything below it. A node made through a chain of templates
    // is counted once for each of them.
    if (!ctx.CountNode()) return;
    // A node may start from a template's root; its own keys are merged over the
    // template's (objects member by member, anything else replaced).
    json merged;
    // Points at the node's own JSON or at `merged`, so the code after the expansion is the same
    // for both.
    const json* j = &authored;
    // Lives to the end of the function, so the template's name stays on the chain until the
    // children are built as well. A template used again further down inside itself is found that
    // way.
    std::optional<ChainEntry> expanding;
    if (const auto t = authored.find("template"); t != authored.end()) {
        const std::string templateName = t->is_string() ? t->get<std::string>() : std::string();
        const json* tj = templateName.empty() ? nullptr : TemplateJson(templateName);
        std::string nodeName = "?";
        if (const auto n = authored.find("name"); n != authored.end() && n->is_string()) nodeName = n->get<std::string>();
        ctx.SetNode(parentPath + nodeName);
        ctx.SetFieldPath("template");
        std::string fault;
        // The null test has to come first, because the depth test reads the template's nodes. When
        // "a" starts from "b" and "b" from "a", the chain holds a and b as "a" comes up again, and
        // the error reads "template cycle a -> b -> a".
        if (!tj || (*tj)["nodes"].empty())
            fault = "no such template";
        else if (InChain(ctx, templateName))
            fault = "template cycle " + ChainText(ctx.TemplateChain(), templateName);
        else if (NestsDeeper((*tj)["nodes"][0], kMaxMergeDepth))
            fault = "the template's node nests too deep";
        if (!fault.empty()) {
            ctx.Error(fault);
            ctx.SetFieldPath({});
            return;
        }
        // A copy, because the cached template is shared by all nodes that use it and the merges
        // below change it.
        merged = (*tj)["nodes"][0];
        json overrides = json::object();
        for (auto it = authored.begin(); it != authored.end(); ++it) {
            // With this key left out, a "template" key found in `merged` later can only be the
            // template's own.
            if (it.key() == "template") continue;
            // Only the value that is too deep is dropped; the node's other keys still count. This
            // also reports "overrides" that nest too deep, which the step further down then passes
            // over in silence.
            if (NestsDeeper(*it, kMaxMergeDepth)) {
                ctx.SetFieldPath(it.key());
                ctx.Error("nests too deep");
                continue;
            }
            if (it.key() != "overrides") overrides[it.key()] = *it;
        }
        // A null removes the template's key, and an array replaces the whole array. With {"pivot":
        // [0, 0], "rotation": 5} in the template's rect and {"pivot": [1, 1]} in the node's, the
        // result has the new pivot and still rotation 5, but "children" in the node replaces all
        // the template's children.
        merged.merge_patch(overrides);
        // "overrides" merges over the template's own nodes and behaviours by path
        if (const auto o = authored.find("overrides"); o != authored.end() && !NestsDeeper(*o, kMaxMergeDepth)) {
            if (!o->is_object()) {
                ctx.SetFieldPath("overrides");
                ctx.Error("expected an object");
            }
            // Starting at the end makes the loop empty for a value that is no object, whose
            // elements have no keys to ask for. Paths are looked up in the tree as merged so far,
            // so they see the node's own keys and the overrides applied before them.
            for (auto it = o->is_object() ? o->begin() : o->end(); it != o->end(); ++it) {
                ctx.SetFieldPath("overrides." + it.key());
                if (json* target = OverrideTarget(merged, it.key()); !target)
                    ctx.Error("no such node or behaviour in the template");
                else if (!it->is_object())
                    ctx.Error("expected an object");
                else
                    target->merge_patch(*it);
            }
        }
        ctx.SetFieldPath({});
        expanding.emplace(ctx, templateName);
        // The template's node starts from another template itself. The merged JSON is then
        // expanded in its place: with a node using "b" and "b" using "a", the node is merged over
        // "b", and that result over "a", so the outermost values win.
        if (merged.contains("template")) return BuildNode(merged, parent, scene, ctx, depth + 1);
        j = &merged;
    }

    std::string name = "Node";
    if (j->contains("name") && (*j)["name"].is_string()) name = (*j)["name"].get<std::string>();
    // Created before its fields are read, so that error lines can give its full path. A name that
    // is no string is reported, and the node is called "Node".
    Node& node = parent ? parent->CreateChild(name) : scene.CreateRoot(name);
    ctx.SetNode(node.Path());
    if (j->contains("name") && !(*j)["name"].is_string()) {
        ctx.SetFieldPath("name");
        ctx.Error("expected a string");
        ctx.SetFieldPath({});
    }

    // Children wait until the loop is over, so a node's parts and behaviours are in place before
    // its first child is built.
    const json* children = nullptr;
    for (auto it = j->begin(); it != j->end(); ++it) {
        const std::string& key = it.key();
        const json& v = *it;
        if (key == "name") continue;
        if (key == "active") {
            ctx.SetFieldPath(key);
            bool active = true;
            if (LoadValue(v, active, ctx)) node.SetActive(active);
            ctx.SetFieldPath({});
        } else if (key == "rect") {
            LoadRect(v, node.GetRect(), ctx);
        } else if (key == "image") {
            LoadPart(v, "image", node.image, ctx, "nativeSize");
            bool nativeSize = false;
            // nativeSize is no field of the image but a request to size the rect, which is why
            // LoadPart was told to skip it. It needs the loaded image for its natural size.
            if (const auto n = v.is_object() ? v.find("nativeSize") : v.end(); v.is_object() && n != v.end()) {
                ctx.SetFieldPath("image.nativeSize");
                LoadValue(*n, nativeSize, ctx);
                ctx.SetFieldPath({});
            }
            // The JSON library keeps object keys sorted, so "image" is handled before "rect", and
            // a sizeDelta given there replaces the natural size.
            if (nativeSize && node.image) node.GetRect().SetSizeDelta(node.image->NaturalSize());
        } else if (key == "text") {
            LoadPart(v, "text", node.text, ctx);
            if (node.text && !node.text->key.empty()) {
                // The catalog's text replaces any text the file gives. When the key is not found,
                // the file's text stays and an error line names the key.
                if (const std::string* shown = m_texts.Find(node.text->key)) {
                    node.text->text = *shown;
                } else {
                    ctx.SetFieldPath("text.key");
                    ctx.Error("no text \"" + node.text->key + "\" in the catalog");
                    ctx.SetFieldPath({});
                }
            }
            // Runs after the catalog lookup, so it works on the text that will be shown. A result
            // that is not empty is the error message.
            if (const std::string cut = node.text ? node.text->Bound() : std::string(); !cut.empty()) {
                ctx.SetFieldPath("text");
                ctx.Error(cut);
                ctx.SetFieldPath({});
            }
        } else if (key == "alphaGroup") {
            LoadPart(v, "alphaGroup", node.alphaGroup, ctx);
        } else if (key == "rectMask") {
            LoadPart(v, "rectMask", node.rectMask, ctx);
        } else if (key == "shapeMask") {
            LoadPart(v, "shapeMask", node.shapeMask, ctx);
        } else if (key == "scaler") {
            LoadPart(v, "scaler", node.scaler, ctx);
        } else if (key == "animator") {
            LoadPart(v, "animator", node.animator, ctx);
        } else if (key == "relay") {
            ctx.SetFieldPath(key);
            bool relay = false;
            // Only true adds a relay; false and faulty values add none.
            if (LoadValue(v, relay, ctx) && relay) node.relay.emplace();
            ctx.SetFieldPath({});
        } else if (key == "behaviours") {
            if (!v.is_array()) {
                ctx.SetFieldPath(key);
                ctx.Error("expected an array");
                ctx.SetFieldPath({});
                continue;
            }
            for (size_t i = 0; i < v.size(); ++i) {
                const json& b = v[i];
                // Errors name the behaviour by its index until its type is known, and by the type
                // from then on. A faulty entry is skipped and the others keep their order.
                ctx.SetFieldPath("behaviours[" + std::to_string(i) + "]");
                const auto t = b.is_object() ? b.find("type") : b.end();
                if (!b.is_object() || t == b.end() || !t->is_string()) {
                    ctx.Error("a behaviour must be an object with a \"type\" string");
                    continue;
                }
                const std::string& type = t->get_ref<const std::string&>();
                const BehaviourType* bt = BehaviourRegistry::Get().Find(type);
                if (!bt) {
                    ctx.Error("unknown behaviour type \"" + type + "\"");
                    continue;
                }
                ctx.SetFieldPath(type);
                std::unique_ptr<Behaviour> behaviour = bt->create();
                // The fields are loaded before the node takes ownership, so the node receives a
                // behaviour that is already filled in.
                bt->load(*behaviour, b, ctx);
                node.AddBehaviour(std::move(behaviour));
            }
            ctx.SetFieldPath({});
        } else if (key == "children") {
            children = &v;
        } else {
            ctx.SetFieldPath(key);
            ctx.Error("no such field");
            ctx.SetFieldPath({});
        }
    }
    if (children) {
        if (!children->is_array()) {
            ctx.SetFieldPath("children");
            ctx.Error("expected an array of nodes");
            ctx.SetFieldPath({});
            return;
        }
        for (const json& c : *children) BuildNode(c, &node, scene, ctx, depth + 1);
    }
}

}  // namespace Platform
