/*
 * Moves a slot's picture into the zoom place, enlarges it there and gives it back. ZoomIn takes
 * the image, starts the tweens and works out a target size and speeds; UpdateZoomView must then
 * run every frame to advance them, until ZoomOut returns the image. InitZoomView has to come
 * first, because SetShown dereferences the alpha group it creates.
 */
#include "gallery/views/InGameGalleryZoomView.h"

#include <algorithm>

#include "gallery/views/InGameGalleryPic.h"
#include "platform/scene/Rect.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenScale.h"

namespace Pavrel::InGameGallery {
namespace {
// seconds the picture takes to reach the middle of the zoom place
constexpr float kPicTweenSeconds = 0.1f;
}  // namespace

void InGameGalleryZoomView::InitZoomView(InGameGalleryView& controller) {
    m_controller = &controller;
    if (!GetNode().alphaGroup) GetNode().alphaGroup.emplace();
    SetShown(false);
}

void InGameGalleryZoomView::SetShown(bool shown) {
    Platform::AlphaGroup& group = *GetNode().alphaGroup;
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksPointer = shown;
}

void InGameGalleryZoomView::ZoomIn(InGameGalleryPic& pic) {
    Platform::Node* image = pic.ImageNode();
    if (!image || !m_picPlace) return;
    // True only while the picture is still growing; IsZoomed goes by m_activeImage, which stays
    // set until ZoomOut.
    m_isZoomedIn = true;
    m_activeImage = image;
    image->SetParent(m_picPlace.Get(), true);
    SetShown(true);
    m_tweener = std::make_unique<Tween::CTweenChainer>();
    m_tweener->Add(GetNode(), true);
    if (!m_tweener->PlayExistingTween({"tw_zoomin"})) m_tweener.reset();

    m_picTweener = std::make_unique<Tween::CTweenChainer>();
    auto move = std::make_shared<Tween::CTweenMove>(*image, Platform::Vec2{0, 20}, kPicTweenSeconds,
                                                    Tween::Easing::Linear, Tween::TargetType::Rect);
    auto scale = std::make_shared<Tween::CTweenScale>(*image, Platform::Vec2{1, 1}, kPicTweenSeconds, 0.0f,
                                                      Tween::Easing::Linear, Tween::TargetType::Rect);
    const std::shared_ptr<Tween::ITween> both[] = {move, scale};
    m_picTweener->Add(move).Add(scale);
    m_picTweener->PlayOnly(both);

    // With a place 600 high and a picture of 800 x 1200, k is 0.8 * 600 / 1200 = 0.4 and the
    // target 320 x 480. A height of 0 keeps k at 1 and avoids the division.
    const Platform::Vec2 native = pic.NativeSize();
    const float k = native.y > 0 ? 0.8f * m_picPlace->GetRect().Size().y / native.y : 1.0f;
    m_targetSize = native * k;
    const Platform::Vec2 current = image->GetRect().SizeDelta();
    // Each side's speed is proportional to its own gap, so both arrive together: from 120 to 320
    // wide is 200 * 10 = 2000 a second.
    m_speedX = (m_targetSize.x - current.x) * m_zoomSpeed;
    m_speedY = (m_targetSize.y - current.y) * m_zoomSpeed;
}

void InGameGalleryZoomView::UpdateZoomView(float dt) {
    // a chainer is dropped once its tweens have finished
    if (m_tweener && !m_tweener->Update(dt)) m_tweener.reset();
    if (m_picTweener && !m_picTweener->Update(dt)) m_picTweener.reset();
    Platform::Node* image = m_activeImage.Get();
    if (!m_isZoomedIn || !image) return;
    Platform::Rect& rect = image->GetRect();
    const Platform::Vec2 size = rect.SizeDelta();
    // each side grows towards its target and never past it; one already larger drops to it at once
    auto step = [dt](float now, float speed, float target) {
        return speed >= 0 ? std::min(now + speed * dt, target) : target;
    };
    const Platform::Vec2 next{step(size.x, m_speedX, m_targetSize.x), step(size.y, m_speedY, m_targetSize.y)};
    rect.SetSizeDelta(next);
    // Exact comparison works because step returns the target itself once a side reaches it.
    if (next.x == m_targetSize.x && next.y == m_targetSize.y) m_isZoomedIn = false;
}

void InGameGalleryZoomView::ZoomOut(InGameGalleryPic& pic) {
    pic.ResetPlace();
    SetShown(false);
    m_isZoomedIn = false;
    m_tweener = std::make_unique<Tween::CTweenChainer>();
    m_tweener->Add(GetNode(), true);
    if (!m_tweener->PlayExistingTween({"tw_zoomout"})) m_tweener.reset();
    // Without its chainer the move and scale no longer advance on an image that is back in its
    // slot.
    m_picTweener.reset();
    m_activeImage = nullptr;
}

}  // namespace Pavrel::InGameGallery
