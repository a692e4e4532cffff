#pragma once
#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Pavrel::InGameGallery {

class InGameGalleryManager;

// Shows the gallery's newest picture on this node's image once it is taken:
// the card that the camera's flash sends into the camera button shows what was
// kept. Pictures taken before it started are not shown; the image is authored
// clear, as without a sprite it would be a plain rectangle, and shows from the
// first picture on.
class CapturedPicture : public Platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;
    PLATFORM_NO_FIELDS()

private:
    InGameGalleryManager* m_gallery = nullptr;
    uint32_t m_shown = 0;
};

}  // namespace Pavrel::InGameGallery
