/*
 * Keeps one record per type name and finds it by linear search, by name or by C++ type.
 */
#include "platform/scene/BehaviourRegistry.h"

#include <typeindex>

#include "platform/scene/Behaviour.h"

namespace Platform {

BehaviourRegistry& BehaviourRegistry::Get() {
    static BehaviourRegistry registry;
    return registry;
}

// A second registration under a name replaces the first in place; a new name may move the records,
// so pointers from Find should not be kept across it.
void BehaviourRegistry::Add(BehaviourType type) {
    for (BehaviourType& t : m_types)
        if (t.name == type.name) {
            t = std::move(type);
            return;
        }
    m_types.push_back(std::move(type));
}

const BehaviourType* BehaviourRegistry::Find(std::string_view name) const {
    for (const BehaviourType& t : m_types)
        if (t.name == name) return &t;
    return nullptr;
}

const BehaviourType* BehaviourRegistry::Find(const std::type_info& type) const {
    for (const BehaviourType& t : m_types)
        if (*t.type == type) return &t;
    return nullptr;
}

const std::string& BehaviourRegistry::NameOf(const Behaviour& behaviour) const {
    static const std::string unknown = "?";
    // typeid on the reference gives the object's actual class, not Behaviour.
    const BehaviourType* t = Find(typeid(behaviour));
    return t ? t->name : unknown;
}

}  // namespace Platform
