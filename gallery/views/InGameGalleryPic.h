#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/support/Math.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::InGameGallery {

class InGameGalleryView;

// One slot of the gallery page: a picture fitted to the slot, which zooms when
// tapped, and a delete button. Pictures are decoded off the main thread; one
// that is missing or cannot be read shows a placeholder and can still be deleted.
class InGameGalleryPic : public Platform::Behaviour {
public:
    // the placeholder sprite of an unreadable picture
    static constexpr const char* kPlaceholderSprite = "gallery/placeholder";

    void InitPic(InGameGalleryView& controller);
    // Starts loading path + filename; the picture shows once decoded.
    void LoadImage(const std::string& path, const std::string& filename, Platform::Vec2 thumbPos,
                   bool clearFirst);
    void ClearTexture();
    // The delete button: asks the view to confirm.
    void Delete();
    void SetFileName(std::string filename) { m_fileName = std::move(filename); }
    const std::string& GetFileName() const { return m_fileName; }
    float GetWidth() const;
    void OnClick();
    void ResetPlace();
    void PlaceInConfirmPopup(Platform::Node& parent);

    Platform::Vec2 NativeSize() const { return m_nativeSize; }
    Platform::Node* ImageNode() const { return m_image.Get(); }
    bool IsLoaded() const { return m_texture != nullptr; }
    bool IsPlaceholder() const { return m_placeholder; }
    void OnDestroy() override;

    Platform::Ref<Platform::Node> m_image;
    Platform::Ref<Platform::Node> m_imagePlace;
    Platform::Ref<Platform::Node> m_closeButton;
    PLATFORM_FIELDS(InGameGalleryPic, m_image, m_imagePlace, m_closeButton)

private:
    // Shows a decoded picture (none: the placeholder) and fits it to the slot.
    void Show(Platform::SpritePtr sprite, Platform::Vec2 nativeSize);

    Platform::Vec2 m_nativeSize{};
    std::string m_fileName;
    InGameGalleryView* m_controller = nullptr;
    Platform::SpritePtr m_texture;
    Platform::Vec2 m_picContainerSize{};
    Platform::Vec2 m_defaultSize{};
    Platform::Vec2 m_thumbPos{};
    bool m_zoom = false;
    bool m_clickable = false;
    bool m_placeholder = false;
    // bumped by every load and clear, so a decode that finishes late is dropped
    uint64_t m_loadId = 0;
    std::unique_ptr<UI::CGestureHandler> m_imageTap;
    std::unique_ptr<UI::CGestureHandler> m_closeTap;
};

}  // namespace Pavrel::InGameGallery
