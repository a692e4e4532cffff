#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

class Behaviour;
class CloneMap;
class LoadContext;

// What the engine knows of a behaviour class: how to make one, read its authored
// fields from a scene file and copy them into a clone.
struct BehaviourType {
    std::string name;
    const std::type_info* type = nullptr;
    std::unique_ptr<Behaviour> (*create)() = nullptr;
    void (*load)(Behaviour&, const nlohmann::json& fields, LoadContext&) = nullptr;
    void (*copy)(Behaviour& dst, const Behaviour& src, const CloneMap&) = nullptr;
};

// Behaviour classes by type name. Each library registers its own classes from
// one function (RegisterBehaviours in its folder), called by the app and tests;
// see RegisterBehaviour<T> in SceneFields.h.
class BehaviourRegistry {
public:
    static BehaviourRegistry& Get();

    void Add(BehaviourType type);
    const BehaviourType* Find(std::string_view name) const;
    const BehaviourType* Find(const std::type_info& type) const;
    const std::string& NameOf(const Behaviour& behaviour) const;

private:
    std::vector<BehaviourType> m_types;
};

}  // namespace Platform
