/*
 * Turns JSON values from a scene file into typed fields and logs each fault with its file, node
 * path and field. The loaders check the JSON kind before converting, and report through the
 * context's current node and field, which must therefore be set before a loader runs. References
 * cannot be looked up while reading, as their target may not be built yet, so they are queued with
 * their slot and place. ResolveReferences then fills the slots once the tree is complete.
 */
#include "platform/scene/SceneFields.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
// The demangler allocates with malloc, hence the free deleter. A name it cannot decode is returned
// unchanged.
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

const char* TypeName(const nlohmann::json& j) { return j.type_name(); }

// Reads up to N numbers from an array, or the named members of an object.
template <size_t N>
bool LoadFloats(const nlohmann::json& j, const char* const (&keys)[N], size_t minCount, float* out,
                LoadContext& ctx) {
    if (j.is_array()) {
        // A shorter array leaves the remaining elements of out as the caller set them.
        if (j.size() < minCount || j.size() > N) {
            ctx.Error("expected " + std::to_string(minCount) + " to " + std::to_string(N) + " numbers");
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                ctx.Error("expected numbers");
                return false;
            }
            // Elements before a faulty one are already written when this fails, so callers pass a
            // copy and keep it only on success.
            if (!NarrowToFloat(j[i].get<double>(), out[i])) {
                ctx.Error("number out of range");
                return false;
            }
        }
        return true;
    }
    if (j.is_object()) {
        // Members may come in any order and each may be left out, keeping the caller's value; an
        // empty object changes nothing.
        for (auto it = j.begin(); it != j.end(); ++it) {
            size_t i = 0;
            while (i < N && it.key() != keys[i]) ++i;
            if (i == N || !it->is_number()) {
                ctx.Error("bad member \"" + it.key() + "\"");
                return false;
            }
            if (!NarrowToFloat(it->get<double>(), out[i])) {
                ctx.Error("number out of range");
                return false;
            }
        }
        return true;
    }
    ctx.Error(std::string("expected an array or object, found ") + TypeName(j));
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

LoadContext::LoadContext(std::string file, Scene& scene, Resources& resources, SceneLibrary* library)
    : m_file(std::move(file)), m_scene(scene), m_resources(resources), m_library(library) {}

bool LoadContext::CountNode() {
    if (++m_nodes <= kMaxNodes) return true;
    // The count goes on rising past the limit, so equality holds once and the error is logged
    // once: node 100000 is built, node 100001 logs, later ones fail silently.
    if (m_nodes == kMaxNodes + 1) Error("more than " + std::to_string(kMaxNodes) + " nodes: the rest is not built");
    return false;
}

void LoadContext::Error(std::string_view what) const {
    std::string line = m_file + ": " + (m_node.empty() ? std::string("(scene)") : m_node);
    if (!m_field.empty()) line += ": " + m_field;
    line += ": ";
    line += what;
    Log::Error(line);
}

Node* LoadContext::FindNode(std::string_view path) const {
    // A leading @ picks a template from the library instead of a scene node. Without a library the
    // result is null, which the callers here report as a missing node.
    if (!path.empty() && path[0] == '@') return m_library ? m_library->Template(path.substr(1)) : nullptr;
    return m_scene.Find(path);
}

void LoadContext::DeferNode(Ref<Node>& slot, std::string path) {
    // Copied now because the context will have moved to other fields by the time the lookup runs;
    // restoring them makes the error name the place where the path was written.
    const std::string field = m_field, node = m_node;
    // The slot is held by reference, so the object containing it must not move or die before
    // ResolveReferences. A failed lookup sets it to null.
    m_deferred.push_back([this, &slot, path = std::move(path), field, node] {
        m_field = field;
        m_node = node;
        Node* n = FindNode(path);
        if (!n) Error("no node \"" + path + "\"");
        slot = n;
    });
}

Behaviour* LoadContext::FindBehaviour(std::string_view path, std::string_view what,
                                      const std::function<bool(Behaviour&)>& fits) {
    const size_t hash = path.find('#');
    const std::string_view nodePath = path.substr(0, hash);
    // "Canvas/Nav#Foo" splits into node "Canvas/Nav" and type "Foo". Without a hash the whole path
    // is the node and the type name stays empty, which turns the name test below off.
    const std::string_view typeName = hash == std::string_view::npos ? std::string_view() : path.substr(hash + 1);
    Node* n = FindNode(nodePath);
    if (!n) {
        Error("no node \"" + std::string(nodePath) + "\"");
        return nullptr;
    }
    for (const auto& b : n->Behaviours()) {
        if (!typeName.empty() && BehaviourRegistry::Get().NameOf(*b) != typeName) continue;
        // The registered name alone is not enough: the behaviour must also be of the type the slot
        // holds. The first that passes both wins.
        if (fits(*b)) return b.get();
    }
    Error("no " + Demangle(std::string(what).c_str()) + " at \"" + std::string(path) + "\"");
    return nullptr;
}

void LoadContext::ResolveReferences() {
    // A resolver must not defer anything further, since growing the vector would invalidate this
    // loop. Clearing afterwards makes a second call do nothing.
    for (auto& resolve : m_deferred) resolve();
    m_deferred.clear();
}

bool LoadValue(const nlohmann::json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) {
        ctx.Error(std::string("expected true or false, found ") + TypeName(j));
        return false;
    }
    v = j.get<bool>();
    return true;
}

bool LoadValue(const nlohmann::json& j, float& v, LoadContext& ctx) {
    if (!j.is_number()) {
        ctx.Error(std::string("expected a number, found ") + TypeName(j));
        return false;
    }
    if (!NarrowToFloat(j.get<double>(), v)) {
        ctx.Error("number out of range");
        return false;
    }
    return true;
}

bool LoadValue(const nlohmann::json& j, double& v, LoadContext& ctx) {
    if (!j.is_number()) {
        ctx.Error(std::string("expected a number, found ") + TypeName(j));
        return false;
    }
    v = j.get<double>();
    return true;
}

// Callers pass a temporary for v, because it already holds the number when the final range test
// fails.
bool LoadIntegral(const nlohmann::json& j, int64_t& v, int64_t lo, int64_t hi, LoadContext& ctx) {
    if (j.is_number_integer()) {
        // Converting a larger unsigned value to int64_t would wrap to a negative number and could
        // slip through the range test.
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX)) {
            ctx.Error("number out of range");
            return false;
        }
        v = j.get<int64_t>();
    } else if (j.is_number_float() && j.get<double>() == std::floor(j.get<double>()) &&
               std::fabs(j.get<double>()) < 9e15) {
        // Whole floats such as 3.0 are accepted, 3.5 is not. The 9e15 bound stays below 2^53, up
        // to which a double holds every whole number exactly.
        v = int64_t(j.get<double>());
    } else {
        ctx.Error(std::string("expected a whole number, found ") + TypeName(j));
        return false;
    }
    if (v < lo || v > hi) {
        ctx.Error("number out of range");
        return false;
    }
    return true;
}

bool LoadValue(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
    // Null is a valid way to write an empty string, not an error.
    if (j.is_null()) {
        v.clear();
        return true;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected a string, found ") + TypeName(j));
        return false;
    }
    v = j.get<std::string>();
    return true;
}

bool LoadValue(const nlohmann::json& j, Vec2& v, LoadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    // Working on a copy leaves v untouched on failure and lets omitted members keep their present
    // values. LoadFloats fills from out.x onward, so the keys must follow the order of the
    // members.
    Vec2 out = v;
    if (!LoadFloats(j, keys, 2, &out.x, ctx)) return false;
    v = out;
    return true;
}

bool LoadValue(const nlohmann::json& j, Vec3& v, LoadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    Vec3 out = v;
    // Two numbers are enough: [5, 7] sets x and y and keeps z.
    if (!LoadFloats(j, keys, 2, &out.x, ctx)) return false;
    v = out;
    return true;
}

bool LoadValue(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string& s = j.get_ref<const std::string&>();
        float c[4] = {0, 0, 0, 1};
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Each pass reads one pair of digits after the hash. "#ff8000" gives 255/255 = 1, 128/255
        // = about 0.502 and 0, and alpha keeps its preset 1.
        for (size_t i = 0; ok && i + 1 < s.size(); i += 2) {
            const int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
            ok = hi >= 0 && lo >= 0;
            if (ok) c[i / 2] = float(hi * 16 + lo) / 255.0f;
        }
        if (!ok) {
            ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return false;
        }
        v = {c[0], c[1], c[2], c[3]};
        return true;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    Color out = v;
    // Alpha is optional in an array; three numbers keep the present one.
    if (!LoadFloats(j, keys, 3, &out.r, ctx)) return false;
    v = out;
    return true;
}

bool LoadValue(const nlohmann::json& j, SpritePtr& v, LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return true;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected a sprite name, found ") + TypeName(j));
        return false;
    }
    v = ctx.GetResources().GetSprite(j.get<std::string>());
    if (!v) ctx.Error("no sprite \"" + j.get<std::string>() + "\"");
    return bool(v);
}

bool LoadValue(const nlohmann::json& j, Ref<Node>& v, LoadContext& ctx) {
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.Error(std::string("expected a node path, found ") + TypeName(j));
        return false;
    }
    // Success here means only that the path was queued; a node that does not exist is reported
    // later by ResolveReferences. Null and an empty path both leave the reference as it was.
    if (!j.get_ref<const std::string&>().empty()) ctx.DeferNode(v, j.get<std::string>());
    return true;
}

}  // namespace Platform
