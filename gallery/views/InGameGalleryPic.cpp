/*
 * Fills one gallery slot: it requests a decode, fits the result to the slot, and passes taps on to
 * the view. InitPic must come first, since it stores the view and the slot's size that the other
 * methods rely on. The image node can leave the slot for the confirm pop-up; ResetPlace restores
 * its parent, size, position and scale from the values remembered here.
 */
#include "gallery/views/InGameGalleryPic.h"

#include <algorithm>

#include "gallery/InGameGalleryManager.h"
#include "gallery/views/InGameGalleryView.h"
#include "gallery/views/PictureDecoder.h"
#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "platform/support/Log.h"

namespace Pavrel::InGameGallery {

void InGameGalleryPic::InitPic(InGameGalleryView& controller) {
    m_controller = &controller;
    // Read before a picture is shown, because Show resizes this same node and fits pictures to the
    // size kept here.
    if (m_image) m_picContainerSize = m_image->GetRect().SizeDelta();
    m_clickable = true;
    if (m_image && !m_imageTap) {
        m_imageTap = std::make_unique<UI::CGestureHandler>(*m_image);
        m_imageTap->SetTappable();
        m_imageTap->OnTapListeners.Add(this, [this](Platform::Vec2) { OnClick(); });
    }
    if (m_closeButton && !m_closeTap) {
        m_closeTap = std::make_unique<UI::CGestureHandler>(*m_closeButton);
        m_closeTap->SetTappable();
        m_closeTap->OnTapListeners.Add(this, [this](Platform::Vec2) { Delete(); });
    }
}

void InGameGalleryPic::LoadImage(const std::string& path, const std::string& filename,
                                 Platform::Vec2 thumbPos, bool clearFirst) {
    if (clearFirst) ClearTexture();
    m_fileName = filename;
    m_thumbPos = thumbPos;
    // Raised before the name is checked, so a refused name also cancels a decode still under way
    // for the previous picture.
    const uint64_t id = ++m_loadId;
    if (!m_controller) return;
    if (!InGameGalleryManager::IsPictureName(filename)) {
        Platform::Log::Warning("the gallery picture " + filename +
                               " cannot be shown: it is not a picture of the gallery folder");
        Show(nullptr, {});
        return;
    }
    m_controller->Decoder().Decode(path + filename, [self = Platform::Ref<InGameGalleryPic>(this), id,
                                                     filename](DecodedPicture picture) {
        // The slot may have been destroyed or given another picture in the meantime; either way
        // this result is dropped.
        if (!self || self->m_loadId != id) return;
        if (!picture.sprite)
            Platform::Log::Warning("the gallery picture " + filename + " cannot be shown: " + picture.error);
        self->Show(std::move(picture.sprite), picture.nativeSize);
    });
}

void InGameGalleryPic::Show(Platform::SpritePtr sprite, Platform::Vec2 nativeSize) {
    m_placeholder = !sprite;
    if (!sprite && Platform::Engine::HasCurrent()) {
        sprite = Platform::Engine::Current().GetResources().GetSprite(kPlaceholderSprite);
        // Without a placeholder sprite the size becomes 1 by 1, which keeps the division below
        // away from zero.
        nativeSize = sprite ? sprite->NaturalSize() : Platform::Vec2{1, 1};
    }
    m_texture = sprite;
    m_nativeSize = nativeSize;
    if (!m_image || !m_image->image) return;
    m_image->image->sprite = sprite;
    // fit the slot: the width, unless that leaves room above and below
    const Platform::Vec2 native = nativeSize;
    // For a slot of 300 by 400, a 1080 by 1920 picture gives k = 0.278 and a height of 533, so it
    // takes the slot's width: 300 by 533. A 1000 by 500 picture would be only 150 high, so its
    // longer side is brought to the slot's height instead: 400 by 200. In that second case a
    // picture whose longer side is already within the slot's height keeps its own size.
    const float k = native.x > 0 ? m_picContainerSize.x / native.x : 1.0f;
    Platform::Vec2 size = native;
    if (m_picContainerSize.y > k * native.y) {
        const float larger = std::max(native.x, native.y);
        if (larger > m_picContainerSize.y) size = native * (m_picContainerSize.y / larger);
    } else {
        size = native * k;
    }
    m_defaultSize = size;
    // A zoomed picture keeps its current rectangle; the size remembered above is applied when
    // ResetPlace runs.
    if (!m_zoom) {
        m_image->GetRect().SetSizeDelta(size);
        m_image->GetRect().SetAnchoredPosition(m_thumbPos);
    }
}

void InGameGalleryPic::ClearTexture() {
    ++m_loadId;
    m_texture.reset();
    m_placeholder = false;
    if (m_image && m_image->image) m_image->image->sprite.reset();
}

void InGameGalleryPic::Delete() {
    if (m_controller) m_controller->ToDelete(*this);
}

float InGameGalleryPic::GetWidth() const { return GetNode().GetRect().Size().x; }

void InGameGalleryPic::OnClick() {
    if (!m_clickable || !m_controller) return;
    const bool wasZoomed = m_zoom;
    // Flipped before the view is told, so the slot already has its new state when the zoom starts
    // or ends.
    m_zoom = !m_zoom;
    if (wasZoomed) {
        m_controller->PicZoomOut(*this);
    } else {
        m_controller->PicZoomIn(*this);
    }
}

void InGameGalleryPic::ResetPlace() {
    m_zoom = false;
    if (!m_image) return;
    Platform::Rect& rect = m_image->GetRect();
    rect.SetSizeDelta(m_defaultSize);
    m_image->SetParent(m_imagePlace.Get(), false);
    // Set after the change of parent, because an anchored position is measured against the parent.
    rect.SetAnchoredPosition(m_thumbPos);
    rect.SetLocalScale({1, 1, 1});
    m_clickable = true;
}

void InGameGalleryPic::PlaceInConfirmPopup(Platform::Node& parent) {
    // Taps must not zoom the picture while the pop-up holds it; ResetPlace allows them again.
    m_clickable = false;
    if (!m_image) return;
    m_image->SetParent(&parent, false);
    m_image->GetRect().SetAnchoredPosition({0, 0});
}

void InGameGalleryPic::OnDestroy() {
    ++m_loadId;
    m_imageTap.reset();
    m_closeTap.reset();
}

}  // namespace Pavrel::InGameGallery
