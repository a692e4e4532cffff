#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/placement/PoolItemData.h"
#include "pretend/events/ReceiverEvents.h"
#include "pretend/events/SenderEvents.h"

namespace Pavrel::Pretend {

// Hands out a fixed list of authored objects one at a time on request, takes
// each back home once a destroyer has taken it away, and remembers under
// "pool_release" + id which are out, so that they are out again after a reload.
class PtdPoolable : public PtdComponentActive, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnLoaded() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // The first item not handed out, with its event; the run-out event when
    // none is left.
    void ReleaseItem();

    std::vector<PoolableEv> m_poolEvs;
    // in hand-out order
    std::vector<PoolItemData> m_items;
    bool m_hasRetainEv = false;
    PoolableSenderEv m_retainEv;
    bool m_hasRunOutEv = false;
    PoolableSenderEv m_runOutEv;
    // items not handed out are visible
    bool m_showOnStart = false;
    PLATFORM_FIELDS_BASE(PtdPoolable, PtdComponentActive, m_poolEvs, m_items, m_hasRetainEv, m_retainEv,
                         m_hasRunOutEv, m_runOutEv, m_showOnStart)

private:
    std::string ReleaseKey() const;
};

}  // namespace Pavrel::Pretend
