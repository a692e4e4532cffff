#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Pretend {

class PtdPersister;

// Reads the records back and turns them into events: once when the scene starts
// (switched on or not) and whenever it hears one of its track events.
class PtdTrackerBase : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override { Track(); }
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    virtual void Track() = 0;

    std::vector<BaseReceiverEv> m_shouldTrackEvs;
    PLATFORM_FIELDS_BASE(PtdTrackerBase, PtdComponentActive, m_shouldTrackEvs)

protected:
    PtdTrackerBase() = default;
    // none when the engine has no pretend persister
    PtdPersister* Persister() const { return m_persister; }

private:
    PtdPersister* m_persister = nullptr;
};

}  // namespace Pavrel::Pretend
