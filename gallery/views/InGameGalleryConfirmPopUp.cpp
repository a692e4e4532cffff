/*
 * Runs the question before a deletion: it borrows the picture's image node from its slot, and
 * gives it back on either answer. Show moves the node in, and Yes or No calls ResetPlace to return
 * it, so hiding the pop-up by Show(false) alone leaves the node here.
 */
#include "gallery/views/InGameGalleryConfirmPopUp.h"

#include "gallery/views/InGameGalleryPic.h"
#include "gallery/views/InGameGalleryView.h"
#include "platform/scene/Rect.h"

namespace Pavrel::InGameGallery {
namespace {
// units between the picture's lower edge and the pop-up's content
constexpr float kContentGap = 200.0f;

std::unique_ptr<UI::CGestureHandler> TapOn(Platform::Node* node, const void* key,
                                           std::function<void()> onTap) {
    if (!node) return nullptr;
    auto handler = std::make_unique<UI::CGestureHandler>(*node);
    handler->SetTappable();
    handler->OnTapListeners.Add(key, [onTap = std::move(onTap)](Platform::Vec2) { onTap(); });
    return handler;
}
}  // namespace

void InGameGalleryConfirmPopUp::InitConfirmPopup(InGameGalleryView& controller) {
    m_controller = &controller;
    GetNode().SetActive(false);
    // The handlers are made once, so a repeated init does not add a second tap listener to a
    // button.
    if (!m_yesTap) m_yesTap = TapOn(m_yesButton.Get(), this, [this] { Yes(); });
    if (!m_noTap) m_noTap = TapOn(m_noButton.Get(), this, [this] { No(); });
}

void InGameGalleryConfirmPopUp::Show(bool isShow, InGameGalleryPic* pic) {
    GetNode().SetActive(isShow);
    if (!isShow || !pic) return;
    m_toDeletePic = pic;
    // The content is placed once, below the first picture shown, and later pictures reuse that
    // height. With the picture place at y 300 and a picture 600 high, y is 300 - 300 - 200 = -200.
    if (!m_checkPlacement && m_popupContent && m_picPlace && pic->ImageNode()) {
        m_checkPlacement = true;
        Platform::Rect& content = m_popupContent->GetRect();
        const float y = m_picPlace->GetRect().AnchoredPosition().y -
                        0.5f * pic->ImageNode()->GetRect().SizeDelta().y - kContentGap;
        content.SetAnchoredPosition({content.AnchoredPosition().x, y});
    }
    if (m_picPlace) pic->PlaceInConfirmPopup(*m_picPlace);
}

void InGameGalleryConfirmPopUp::Yes() {
    InGameGalleryPic* pic = m_toDeletePic.Get();
    // The image must be back in its slot before Delete, which refreshes the page and loads the
    // slot again.
    if (pic) pic->ResetPlace();
    Show(false);
    if (m_controller && pic) m_controller->Delete(pic);
    m_toDeletePic = nullptr;
}

void InGameGalleryConfirmPopUp::No() {
    if (m_controller) m_controller->PlayButtonSfx();
    if (InGameGalleryPic* pic = m_toDeletePic.Get()) pic->ResetPlace();
    m_toDeletePic = nullptr;
    Show(false);
}

void InGameGalleryConfirmPopUp::OnDestroy() {
    m_yesTap.reset();
    m_noTap.reset();
}

}  // namespace Pavrel::InGameGallery
