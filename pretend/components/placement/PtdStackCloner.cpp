/*
 * Shows pooled images on events and hides them on taps. Both ways end in Restack, which hands the
 * shown rects to the stacker, and UpdateComponent then advances the glide. Events have no effect
 * until init has filled the pool and set m_ready.
 */
#include "pretend/components/placement/PtdStackCloner.h"

#include "pretend/components/touch/AuthoredFault.h"
#include "ui/CGestureHandler.h"
#include "util/ImageExtensions.h"

namespace Pavrel::Pretend {

// Constructor and destructor are defined here because the header only forward-declares
// CGestureHandler, and the unique_ptr needs the complete type to delete it.
PtdStackCloner::PtdStackCloner() = default;
PtdStackCloner::~PtdStackCloner() = default;

void PtdStackCloner::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_pool.LoadSprites(*this, "m_spriteFolder", {m_spriteFolder});
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(GetNode());
    m_gestureHandler->SetTappable();
    m_gestureHandler->OnTapListeners.Add(this, [this](Platform::Vec2 pos) { OnTap(pos); });
    // Leaving here keeps m_ready false, so later events stack nothing.
    if (!m_creamContainer) return AuthoredFault(*this, "m_creamContainer", "no container for the stack");
    m_ready = m_pool.Fill(*this, "m_creamRef", m_creamRef.Get(), "m_maxItem", m_maxItem, *m_creamContainer);
    if (!m_ready) return;
    m_rects.reserve(size_t(m_maxItem));
    m_stacker.Reserve(size_t(m_maxItem));
}

bool PtdStackCloner::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_ready) return false;
    // The loop does not stop at a match: an event that matches two records stacks two images. An
    // id without a sprite adds none.
    for (const BaseReceiverEv& record : m_cloneEvs)
        if (record.Matches(ev, scope, false))
            if (const Platform::SpritePtr sprite = m_pool.Sprite(ev.m_eventId)) StackNew(sprite);
    return false;
}

void PtdStackCloner::StackNew(const Platform::SpritePtr& sprite) {
    Platform::Node* image = m_pool.Show();
    if (!image) return;
    image->image->sprite = sprite;
    ImageExtensions::SetMaxSize(*image, kMaxItemSize);
    image->SetAsLastSibling();
    image->SetActive(true);
    Restack();
}

void PtdStackCloner::OnTap(Platform::Vec2 /*pos*/) {
    if (IsActive() && m_pool.HideFirst()) Restack();
}

void PtdStackCloner::Restack() {
    const Platform::Node* container = m_creamContainer.Get();
    if (!container) return;
    // The list is refilled from the pool each time, so it follows the pool's order and holds no
    // rect of an item that has gone.
    m_rects.clear();
    for (const Platform::Ref<Platform::Node>& item : m_pool.Shown())
        if (Platform::Node* node = item.Get()) m_rects.push_back(&node->GetRect());
    m_stacker.Rebuild(m_rects, container->GetRect().AnchoredPosition(), 1, 1, m_spacing, kGlideTime);
}

void PtdStackCloner::UpdateComponent(float dt) { m_stacker.Arrange(dt); }

}  // namespace Pavrel::Pretend
