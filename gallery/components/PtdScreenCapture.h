#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::AppPermission {
class AppPermissionController;
}
namespace Pavrel::InGameGallery {
class InGameGalleryManager;
}

namespace Pavrel::Pretend {

// Captures the screen on an event: into the in-game gallery, or (device mode)
// into the player's photos, asking for the storage permission first without
// waiting for the answer.
class PtdScreenCapture : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<ScreenCaptureEv> m_captureEvs;
    // the file name's prefix of a picture saved to the photos
    std::string m_fileName;
    bool m_saveToPhoneGallery = false;
    // the picture's place in a gallery slot
    Platform::Vec2 m_inGalleryThumbPos{};
    PLATFORM_FIELDS_BASE(PtdScreenCapture, PtdComponentActive, m_captureEvs, m_fileName, m_saveToPhoneGallery,
                         m_inGalleryThumbPos)

private:
    void Capture();

    AppPermission::AppPermissionController* m_permission = nullptr;
    InGameGallery::InGameGalleryManager* m_inGameGallery = nullptr;
};

}  // namespace Pavrel::Pretend
