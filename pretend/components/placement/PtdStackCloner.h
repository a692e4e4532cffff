#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/scene/Rect.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/arrangement/CStacker.h"
#include "pretend/components/placement/ClonePool.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::UI {
class CGestureHandler;
}

namespace Pavrel::Pretend {

// Each event adds an image with the sprite the event's id names to a vertical
// stack that glides into place; a tap on the component's node takes the bottom
// item away.
class PtdStackCloner : public PtdComponentActive, public IUpdateableComponent {
public:
    PtdStackCloner();
    ~PtdStackCloner() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    Platform::Ref<Platform::Node> m_creamRef;
    // pool size
    int32_t m_maxItem = 10;
    std::string m_spriteFolder;
    std::vector<BaseReceiverEv> m_cloneEvs;
    // the pool's parent; its anchored position is where the stack starts
    Platform::Ref<Platform::Node> m_creamContainer;
    // between stacked items; negative values overlap them
    float m_spacing = -10.0f;
    PLATFORM_FIELDS_BASE(PtdStackCloner, PtdComponentActive, m_creamRef, m_maxItem, m_spriteFolder,
                         m_cloneEvs, m_creamContainer, m_spacing)

private:
    // largest side of a stacked item, in canvas units
    static constexpr float kMaxItemSize = 200.0f;
    // seconds an item glides to its slot
    static constexpr float kGlideTime = 0.2f;

    void StackNew(const Platform::SpritePtr& sprite);
    void OnTap(Platform::Vec2 pos);
    void Restack();

    ClonePool m_pool;
    bool m_ready = false;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    CStacker m_stacker;
    // the shown items' rects, bottom first; storage reserved at start
    std::vector<Platform::Rect*> m_rects;
};

}  // namespace Pavrel::Pretend
