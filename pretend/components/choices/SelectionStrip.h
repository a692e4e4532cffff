#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "ui/CScrollable.h"
#include "ui/SwipeEventData.h"

namespace Pavrel::Pretend {

// What the two selection strips share: a strip of items made from a sprite
// folder, scrolled with a glide under the finger; a tap sends the sprite name of
// the nearest item. The strip's layout (a stacker, say) places the items.
class SelectionStrip : public PtdComponentActive, public IUpdateableComponent {
public:
    // items farther than this (canvas units) from a tap are not selected
    static constexpr float kSelectDistance = 200.0f;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    void OnTap(Platform::Vec2 pos);
    void OnBeginScroll(const UI::SwipeEventData& ev);
    void OnScroll(const UI::SwipeEventData& ev);
    void OnEndScroll(const UI::SwipeEventData& ev);

    // (sprite name, item node) in item order
    using Items = std::vector<std::pair<std::string, Platform::Ref<Platform::Node>>>;

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    // lowest (x) and highest (y) scroll position along the axis
    Platform::Vec2 m_limit{};
    Platform::Ref<Platform::Node> m_reference;
    std::string m_spriteFolder;
    // > 0: items are shrunk so that their larger side is at most this
    float m_maxSize = 0.0f;
    bool m_hasSelectedEv = false;
    std::string m_senderId;
    PLATFORM_FIELDS_BASE(SelectionStrip, PtdComponentActive, m_axis, m_limit, m_reference, m_spriteFolder,
                         m_maxSize, m_hasSelectedEv, m_senderId)

protected:
    SelectionStrip();
    ~SelectionStrip() override;

    // Item i shows `sprite`: the reference (i = 0) or a copy of it under the strip;
    // false when the scene holds no more copies.
    virtual bool MakeItem(size_t i, const Platform::SpritePtr& sprite) = 0;
    virtual const Items& ItemList() const = 0;
    // The sprite's own name, without its folder ("scoop/tub_mint" gives "tub_mint").
    static std::string ItemName(const Platform::Sprite& sprite);
    // The reference itself (i = 0), or a copy of it as the strip's last child;
    // none when the scene holds no more.
    Platform::Node* ReferenceCopy(size_t i);
    // The sprite on the image, its pointer catching off and, with m_maxSize, its size.
    void Dress(Platform::Node& image, const Platform::SpritePtr& sprite) const;

    Platform::Rect* m_selectionArea = nullptr;
    std::optional<UI::CScrollable> m_scrollable;
};

}  // namespace Pavrel::Pretend
