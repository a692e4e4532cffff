/*
 * Turns a folder of sprites into a strip of items that can be scrolled and tapped. InitComponent
 * hooks the owner's gesture handler first and builds the items last, through MakeItem, which is
 * left to the derived class. Swipes are passed on to m_scrollable, which UpdateComponent also
 * advances; a tap is measured against the list from ItemList and broadcasts at most one event.
 */
#include "pretend/components/choices/SelectionStrip.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "ui/CGestureHandler.h"
#include "util/ImageExtensions.h"

namespace Pavrel::Pretend {

SelectionStrip::SelectionStrip() = default;
// the owner's handler may outlive the strip: its callbacks go with it
SelectionStrip::~SelectionStrip() {
    PtdObject* owner = Owner();
    if (!owner || !owner->Gestures()) return;
    UI::CGestureHandler& gestures = *owner->Gestures();
    gestures.OnTapListeners.Remove(this);
    gestures.OnStartSwipeListeners.Remove(this);
    gestures.OnSwipingListeners.Remove(this);
    gestures.OnEndSwipeListeners.Remove(this);
}

void SelectionStrip::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_selectionArea = &GetRect();
    // With the bounds reversed m_scrollable stays empty, so the swipe handlers and UpdateComponent
    // do nothing, while taps still work. Equal bounds, such as 0 and 0, are accepted.
    if (m_limit.x > m_limit.y)
        AuthoredFault(*this, "m_limit", "lowest above highest; the strip does not scroll");
    else
        m_scrollable.emplace(*m_selectionArea, m_axis, m_limit);

    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        UI::CGestureHandler& gestures = *owner->Gestures();
        gestures.SetTappable();
        // The strip's address is the key of its listeners and the lambdas hold a bare this. The
        // destructor removes them by the same key, so a listener added here needs its Remove
        // there.
        gestures.OnTapListeners.Add(this, [this](Platform::Vec2 pos) { OnTap(pos); });
        gestures.SetDraggable();
        gestures.OnStartSwipeListeners.Add(this, [this](const UI::SwipeEventData& ev) { OnBeginScroll(ev); });
        gestures.OnSwipingListeners.Add(this, [this](const UI::SwipeEventData& ev) { OnScroll(ev); });
        gestures.OnEndSwipeListeners.Add(this, [this](const UI::SwipeEventData& ev) { OnEndScroll(ev); });
    }

    if (!m_reference) {
        AuthoredFault(*this, "m_reference", "no item template; the strip has no items");
        return;
    }
    const std::vector<Platform::SpritePtr> sprites =
        Platform::Engine::Current().GetResources().GetSpritesInFolder(m_spriteFolder);
    if (sprites.empty()) {
        AuthoredFault(*this, "m_spriteFolder",
                      "no sprites in \"" + m_spriteFolder + "\"; the strip has no items");
        return;
    }
    // Items follow the order of the sprites. The first failure ends the loop and the strip keeps
    // what was made before it.
    for (size_t i = 0; i < sprites.size(); ++i)
        if (!MakeItem(i, sprites[i])) break;
}

Platform::Node* SelectionStrip::ReferenceCopy(size_t i) {
    Platform::Node& reference = *m_reference;
    // The authored node itself serves as item 0, so five sprites need four copies. With a
    // reference named "item" the copies become "item1" to "item4".
    if (i == 0) return &reference;
    Platform::Node* copy = Platform::Engine::Current().Instantiate(reference, &m_selectionArea->GetNode());
    if (copy) copy->SetName(reference.Name() + std::to_string(i));
    return copy;
}

std::string SelectionStrip::ItemName(const Platform::Sprite& sprite) {
    const size_t slash = sprite.name.rfind('/');
    return slash == std::string::npos ? sprite.name : sprite.name.substr(slash + 1);
}

void SelectionStrip::Dress(Platform::Node& image, const Platform::SpritePtr& sprite) const {
    // The lines below write through the image, so a node without one gets it first.
    if (!image.image) image.image.emplace();
    image.image->catchesPointer = false;
    image.image->sprite = sprite;
    if (m_maxSize > 0.0f) ImageExtensions::SetMaxSize(image, m_maxSize);
}

void SelectionStrip::UpdateComponent(float dt) {
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void SelectionStrip::OnBeginScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}

void SelectionStrip::OnScroll(const UI::SwipeEventData& ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}

void SelectionStrip::OnEndScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

void SelectionStrip::OnTap(Platform::Vec2 pos) {
    const Items& items = ItemList();
    if (items.empty() || !m_selectionArea) return;
    const Platform::Vec2 local = m_selectionArea->ScreenToLocal(pos);
    const std::string* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& [name, item] : items) {
        const Platform::Node* node = item.Get();
        if (!node) continue;
        // Both positions must be in the same space, which holds for items whose parent is the
        // strip's own node. With items at distances 250, 120 and 120 the first is out of reach,
        // the second is taken and the third does not replace it; an item at exactly 200 is not
        // selected.
        const float distance = (node->GetRect().LocalPosition().XY() - local).Length();
        // strictly nearer: the first of equal distances wins
        if (distance < kSelectDistance && distance < best) {
            best = distance;
            nearest = &name;
        }
    }
    if (nearest && m_hasSelectedEv) BroadcastEvent(BaseSenderEv(m_senderId, *nearest));
}

}  // namespace Pavrel::Pretend
