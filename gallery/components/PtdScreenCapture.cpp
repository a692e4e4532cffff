/*
 * Turns a matching event into a screen capture and chooses where the picture goes. Both target
 * systems are looked up once in InitComponent, and either may be null, so OnReceiveEvent checks
 * them before use.
 */
#include "gallery/components/PtdScreenCapture.h"

#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryManager.h"
#include "gallery/native/CDesktopCamera.h"
#include "platform/support/Log.h"
#include "pretend/events/EventMatch.h"
#include "promo/permission/AppPermissionController.h"

namespace Pavrel::Pretend {
namespace {
constexpr const char* kStorage = "Storage";
}  // namespace

void PtdScreenCapture::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Core::PavrelEngine* engine = Core::PavrelEngine::Instance()) {
        m_permission = engine->GetSystem<AppPermission::AppPermissionController>();
        m_inGameGallery = engine->GetSystem<InGameGallery::InGameGalleryManager>();
    }
}

bool PtdScreenCapture::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base class sees the event first, and the active state is read after that. Its return
    // value is not used: the result here tells whether a capture event matched.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (!FirstMatching(m_captureEvs, ev, scope)) return false;
    if (m_saveToPhoneGallery) {
        if (m_permission && !m_permission->HasPermission(kStorage)) m_permission->ShowPermission(kStorage);
        Capture();
    } else if (m_inGameGallery) {
        m_inGameGallery->TakeScreenShot(m_inGalleryThumbPos);
    } else {
        Platform::Log::Warning(
            "a screen capture has no gallery to go to: the engine root has no InGameGalleryManager");
    }
    return true;
}

void PtdScreenCapture::Capture() {
    // The camera is gone when this method returns, while the routine it made runs on with its own
    // copy of the prefix.
    Native::CDesktopCamera camera(m_fileName);
    StartRoutine(camera.CaptureScreen());
}

}  // namespace Pavrel::Pretend
