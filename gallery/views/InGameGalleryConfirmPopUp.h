/*
 * Declares the pop-up that stands between a slot's delete button and the view's actual deletion.
 */
#pragma once
#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::InGameGallery {

class InGameGalleryPic;
class InGameGalleryView;

// Asks before a picture is deleted, showing the picture itself.
class InGameGalleryConfirmPopUp : public Platform::Behaviour {
public:
    // Hides the pop-up and wires its buttons; the view must outlive it, as only a plain pointer is
    // kept.
    void InitConfirmPopup(InGameGalleryView& controller);
    // Showing without a picture only activates the node and leaves the remembered picture
    // unchanged.
    void Show(bool isShow, InGameGalleryPic* pic = nullptr);
    void Yes();
    void No();
    bool IsShown() const { return GetNode().ActiveSelf(); }
    void OnDestroy() override;

    // where the picture is shown
    Platform::Ref<Platform::Node> m_picPlace;
    // the pop-up's text and buttons
    Platform::Ref<Platform::Node> m_popupContent;
    Platform::Ref<Platform::Node> m_yesButton;
    Platform::Ref<Platform::Node> m_noButton;
    PLATFORM_FIELDS(InGameGalleryConfirmPopUp, m_picPlace, m_popupContent, m_yesButton, m_noButton)

private:
    InGameGalleryView* m_controller = nullptr;
    Platform::Ref<InGameGalleryPic> m_toDeletePic;
    // Set once the content has been placed under a picture, which is not repeated.
    bool m_checkPlacement = false;
    std::unique_ptr<UI::CGestureHandler> m_yesTap;
    std::unique_ptr<UI::CGestureHandler> m_noTap;
};

}  // namespace Pavrel::InGameGallery
