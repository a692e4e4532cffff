#pragma once
#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/support/Math.h"
#include "tween/CTweenChainer.h"

namespace Pavrel::InGameGallery {

class InGameGalleryPic;
class InGameGalleryView;

// The zoom layer: a zoomed picture grows over a dark cover to 80 % of the zoom
// place's height in 1 / m_zoomSpeed seconds, and goes back to its slot on the next tap.
class InGameGalleryZoomView : public Platform::Behaviour {
public:
    static constexpr float m_zoomSpeed = 10.0f;

    void InitZoomView(InGameGalleryView& controller);
    void UpdateZoomView(float dt);
    void ZoomIn(InGameGalleryPic& pic);
    void ZoomOut(InGameGalleryPic& pic);
    bool IsZoomed() const { return m_activeImage.Get() != nullptr; }

    Platform::Ref<Platform::Node> m_picPlace;
    Platform::Ref<Platform::Node> m_blackCover;
    PLATFORM_FIELDS(InGameGalleryZoomView, m_picPlace, m_blackCover)

private:
    void SetShown(bool shown);

    bool m_isZoomedIn = false;
    InGameGalleryView* m_controller = nullptr;
    Platform::Ref<Platform::Node> m_activeImage;
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
    std::unique_ptr<Tween::CTweenChainer> m_picTweener;
    float m_speedX = 0.0f;
    float m_speedY = 0.0f;
    Platform::Vec2 m_targetSize{};
};

}  // namespace Pavrel::InGameGallery
