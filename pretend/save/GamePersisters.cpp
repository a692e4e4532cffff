/*
 * Gathers the save-file owners from the node's subtree and drives them through one shared
 * serializer, in separate passes so that every Init has run before the first StartPersister.
 */
#include "pretend/save/GamePersisters.h"

#include "platform/scene/Node.h"
#include "pretend/save/JsonDataSerializer.h"

namespace Pavrel::Serialization {

GamePersisters::GamePersisters() : m_serializer(std::make_unique<JsonDataSerializer>()) {}

void GamePersisters::InitSystem() {
    std::vector<Platform::Behaviour*> behaviours;
    GetNode().CollectBehaviours(behaviours, true);
    m_persisters.clear();
    for (Platform::Behaviour* b : behaviours)
        if (auto* persister = dynamic_cast<IPersister<>*>(b)) m_persisters.emplace_back(*b, *persister);
    for (const auto& p : m_persisters)
        if (p) p->Init(*m_serializer);
    for (const auto& p : m_persisters)
        if (p) p->StartPersister(*this);
}

bool GamePersisters::SaveAll() {
    bool ok = true;
    // Save runs before ok is tested, so one failed write does not skip the files after it.
    for (const auto& p : m_persisters)
        if (p) ok = p->Save(*m_serializer) && ok;
    return ok;
}

}  // namespace Pavrel::Serialization
