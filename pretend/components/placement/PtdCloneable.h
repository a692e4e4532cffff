#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/placement/ClonePool.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// On an event, shows the next hidden copy of a template image with the sprite
// the event's id names (a topping shows up where the copy lies); an undo event
// hides the last one shown. Every copy is made when the scene starts.
class PtdCloneable : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    Platform::Ref<Platform::Node> m_reference;
    // the copies' parent
    Platform::Ref<Platform::Node> m_cloneArea;
    std::vector<std::string> m_spriteFolders;
    // pool size
    int32_t m_maxCount = 0;
    std::vector<CloneableEv> m_cloneEvs;
    // every matching one hides one more copy
    std::vector<BaseReceiverEv> m_undoEvs;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;
    PLATFORM_FIELDS_BASE(PtdCloneable, PtdComponentActive, m_reference, m_cloneArea, m_spriteFolders,
                         m_maxCount, m_cloneEvs, m_undoEvs, m_hasClonedEv, m_clonedEv, m_hasUndoneEv,
                         m_undoneEv)

private:
    ClonePool m_pool;
    bool m_ready = false;
};

}  // namespace Pavrel::Pretend
