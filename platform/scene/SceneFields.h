#pragma once
// Reading authored values from scene files through the same field lists that
// serve the save files (Fields.h). Included by the files that register behaviours.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace Platform {

class Node;
class Scene;
class SceneLibrary;

// Where a scene file is being read: names file, node path and field in error
// lines, and resolves node and behaviour references once the tree is built.
class LoadContext {
public:
    LoadContext(std::string file, Scene& scene, Resources& resources, SceneLibrary* library);

    const std::string& File() const { return m_file; }
    Resources& GetResources() { return m_resources; }
    void SetNode(std::string path) { m_node = std::move(path); }
    const std::string& NodePath() const { return m_node; }
    // The field being read; nested records extend it ("m_beginEv.m_eventId").
    const std::string& FieldPath() const { return m_field; }
    void SetFieldPath(std::string path) { m_field = std::move(path); }

    // One error line: "<file>: <node path>: <field>: <what>".
    void Error(std::string_view what) const;

    // the most nodes one file builds, templates expanded: no file stalls a load
    static constexpr size_t kMaxNodes = Scene::kMaxNodes;
    // Counts a node about to be built; false, after one error line, past kMaxNodes.
    bool CountNode();
    // Templates being expanded here, outermost first: one met again is a cycle.
    std::vector<std::string>& TemplateChain() { return m_templateChain; }

    // "Canvas/Main" (a node of the scene) or "@name" (a template's root).
    Node* FindNode(std::string_view path) const;
    void DeferNode(Ref<Node>& slot, std::string path);
    // "Canvas/Nav#PtdNavigatorScene": the node's behaviour of that registered
    // type; without "#...", its first behaviour that is a T.
    template <class T>
    void DeferBehaviour(Ref<T>& slot, std::string path);
    // Runs every deferred reference, logging the ones that name nothing fitting.
    void ResolveReferences();

private:
    Behaviour* FindBehaviour(std::string_view path, std::string_view what,
                             const std::function<bool(Behaviour&)>& fits);

    std::string m_file;
    Scene& m_scene;
    Resources& m_resources;
    SceneLibrary* m_library;
    std::string m_node;
    std::string m_field;
    std::vector<std::function<void()>> m_deferred;
    size_t m_nodes = 0;
    std::vector<std::string> m_templateChain;
};

// ---- value loaders: false after an error line; the value then keeps its default ----
bool LoadValue(const nlohmann::json& j, bool& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, float& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, double& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, std::string& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, Vec2& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, Vec3& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, Color& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, SpritePtr& v, LoadContext& ctx);
bool LoadValue(const nlohmann::json& j, Ref<Node>& v, LoadContext& ctx);
bool LoadIntegral(const nlohmann::json& j, int64_t& v, int64_t lo, int64_t hi, LoadContext& ctx);

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
bool LoadValue(const nlohmann::json& j, T& v, LoadContext& ctx) {
    int64_t raw = 0;
    if (!LoadIntegral(j, raw, int64_t(std::numeric_limits<T>::min()),
                      int64_t(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX)), ctx))
        return false;
    v = T(raw);
    return true;
}

template <HasEnumNames E>
bool LoadValue(const nlohmann::json& j, E& v, LoadContext& ctx) {
    const auto names = PlatformEnumNames(E{});
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i)
            if (!names[i].empty() && names[i] == s) {
                v = E(i);
                return true;
            }
        ctx.Error("\"" + s + "\" is not a member name");
        return false;
    }
    int64_t raw = 0;
    if (!LoadValue(j, raw, ctx)) return false;
    if (EnumFromNumber(raw, v)) return true;
    ctx.Error(std::to_string(raw) + " is not a member number");
    return false;
}

template <class T>
    requires std::is_base_of_v<Behaviour, T>
bool LoadValue(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.Error("expected a behaviour path");
        return false;
    }
    if (!j.get_ref<const std::string&>().empty()) ctx.DeferBehaviour(v, j.get<std::string>());
    return true;
}

template <HasFields T>
bool LoadValue(const nlohmann::json& j, T& record, LoadContext& ctx);

template <class T>
bool LoadValue(const nlohmann::json& j, std::shared_ptr<T>& p, LoadContext& ctx) {
    if (j.is_null()) {
        p.reset();
        return true;
    }
    p = std::make_shared<T>();
    return LoadValue(j, *p, ctx);
}

template <class T>
bool LoadValue(const nlohmann::json& j, std::vector<T>& list, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected an array");
        return false;
    }
    list.clear();
    list.resize(j.size());
    const std::string field = ctx.FieldPath();
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.SetFieldPath(field + "[" + std::to_string(i) + "]");
        ok = LoadValue(j[i], list[i], ctx) && ok;
    }
    ctx.SetFieldPath(field);
    return ok;
}

// Reads the keys of `j` into the record's fields; `skip` names keys that are not
// fields (a behaviour's "type"). Unknown keys are error lines; each faulty field
// keeps its default and the rest are read.
template <class T>
bool LoadFields(const nlohmann::json& j, T& record, LoadContext& ctx, std::string_view skip = {}) {
    if (!j.is_object()) {
        ctx.Error("expected an object");
        return false;
    }
    const std::string outer = ctx.FieldPath();
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == skip) continue;
        ctx.SetFieldPath(outer.empty() ? key : outer + "." + key);
        bool known = false;
        ForEachField<T>([&](const auto& field) {
            if (known || key != field.name) return;
            known = true;
            ok = LoadValue(*it, record.*(field.member), ctx) && ok;
        });
        if (!known) {
            ctx.Error("no such field");
            ok = false;
        }
    }
    ctx.SetFieldPath(outer);
    return ok;
}

template <HasFields T>
bool LoadValue(const nlohmann::json& j, T& record, LoadContext& ctx) {
    return LoadFields(j, record, ctx);
}

template <class T>
void LoadContext::DeferBehaviour(Ref<T>& slot, std::string path) {
    const std::string field = m_field, node = m_node;
    m_deferred.push_back([this, &slot, path = std::move(path), field, node] {
        m_field = field;
        m_node = node;
        Behaviour* b = FindBehaviour(path, typeid(T).name(),
                                     [](Behaviour& x) { return dynamic_cast<T*>(&x) != nullptr; });
        slot = Ref<T>(dynamic_cast<T*>(b));
    });
}

// Registers T under `name`; T lists its authored fields with PLATFORM_FIELDS.
template <class T>
void RegisterBehaviour(std::string name) {
    BehaviourType type;
    type.name = std::move(name);
    type.type = &typeid(T);
    type.create = []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); };
    type.load = [](Behaviour& b, const nlohmann::json& j, LoadContext& ctx) {
        LoadFields(j, static_cast<T&>(b), ctx, "type");
    };
    type.copy = [](Behaviour& dst, const Behaviour& src, const CloneMap& map) {
        CopyValue(static_cast<T&>(dst), static_cast<const T&>(src), map);
    };
    BehaviourRegistry::Get().Add(std::move(type));
}

}  // namespace Platform
