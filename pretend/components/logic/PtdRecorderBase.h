#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

class PtdPersister;
struct SaveObjectData;

// Writes into the game-wide or the temporary record when it hears its events:
// every matching record writes each of its ids, then sends its recorded event.
// The records reach the file with the next save of the persisters.
class PtdRecorderBase : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    virtual void Record(const std::string& recordId, SaveObjectData& saveObjectData,
                        const BaseSenderEv& ev) = 0;

    std::vector<RecordEv> m_recordEvs;
    PLATFORM_FIELDS_BASE(PtdRecorderBase, PtdComponentActive, m_recordEvs)

protected:
    PtdRecorderBase() = default;

private:
    PtdPersister* m_persister = nullptr;
};

}  // namespace Pavrel::Pretend
