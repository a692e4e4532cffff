/*
 * Registers the gallery's behaviours with the platform, each under a string name that matches its
 * class name.
 */
#include "gallery/Registration.h"

#include "gallery/InGameGalleryManager.h"
#include "gallery/InGameGalleryPersister.h"
#include "gallery/components/CapturedPicture.h"
#include "gallery/components/PtdScreenCapture.h"
#include "gallery/views/InGameGalleryConfirmPopUp.h"
#include "gallery/views/InGameGalleryPic.h"
#include "gallery/views/InGameGalleryView.h"
#include "gallery/views/InGameGalleryZoomView.h"
#include "platform/scene/SceneFields.h"

namespace Pavrel::InGameGallery {

void RegisterGalleryBehaviours() {
    Platform::RegisterBehaviour<InGameGalleryManager>("InGameGalleryManager");
    Platform::RegisterBehaviour<InGameGalleryPersister>("InGameGalleryPersister");
    Platform::RegisterBehaviour<InGameGalleryView>("InGameGalleryView");
    Platform::RegisterBehaviour<InGameGalleryPic>("InGameGalleryPic");
    Platform::RegisterBehaviour<InGameGalleryZoomView>("InGameGalleryZoomView");
    Platform::RegisterBehaviour<InGameGalleryConfirmPopUp>("InGameGalleryConfirmPopUp");
    // This component lives in Pavrel::Pretend, not in the gallery's namespace. The short qualifier
    // resolves because the code here is already inside Pavrel. Its string carries no namespace,
    // just like the other names, so a behaviour added here needs a name that differs from these.
    Platform::RegisterBehaviour<Pretend::PtdScreenCapture>("PtdScreenCapture");
    Platform::RegisterBehaviour<CapturedPicture>("CapturedPicture");
}

}  // namespace Pavrel::InGameGallery
