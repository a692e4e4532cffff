/*
 * Takes screenshots into a storage folder, keeps an index of them and drives the view that shows
 * them. InitSystem prepares the folder path; StartSystem then looks up the persister and the sound
 * manager and sets up the view. TakeScreenShot picks a free name, requests the capture, adds an
 * index entry and drops the oldest pictures beyond the limit, while m_enable blocks further shots
 * until a delay has passed. Closing through Show has the view save its deletions first.
 */
#include "gallery/InGameGalleryManager.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "core/StringExt.h"
#include "gallery/InGameGalleryPersister.h"
#include "gallery/views/InGameGalleryView.h"
#include "platform/Engine.h"
#include "platform/assets/Resources.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/support/Log.h"
#include "platform/window/Capture.h"
#include "pretend/save/GamePersisters.h"

namespace Pavrel::InGameGallery {

void InGameGalleryManager::InitSystem() {
    Platform::Engine& engine = Platform::Engine::Current();
    // The screen is a canvas of its own, a persistent root above the scenes.
    if (GetNode().Parent() && GetNode().scaler) {
        GetNode().SetParent(nullptr, false);
        engine.KeepAcrossLoads(GetNode());
    }
    Platform::Storage& storage = engine.GetStorage();
    m_path = storage.Path(m_folderName).string();
    // File names are appended to m_path as plain text, so it has to end with a slash.
    if (!m_path.ends_with('/')) m_path += '/';
    m_enable = true;
    storage.CreateFolder(m_folderName);
}

void InGameGalleryManager::StartSystem(Core::PavrelEngine& gameEngine) {
    m_gamePersisters = gameEngine.GetSystem<Serialization::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<InGameGalleryPersister>() : nullptr;
    if (!m_persister)
        Platform::Log::Error("the gallery has no InGameGalleryPersister: pictures are not kept");
    if (auto* audio = gameEngine.GetSystem<Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Audio::SfxManager>();
    // Without a persister the view is never initialised, and TakeScreenShot refuses as well.
    if (m_view && m_persister) m_view->InitView(*this, *m_persister);
}

void InGameGalleryManager::UpdateSystem(float dt) {
    if (m_active && m_view) m_view->UpdateView(dt);
}

void InGameGalleryManager::OnChangeScene(int /*index*/) {
    // Goes through Show instead of just clearing the flag, so that pending deletions are saved on
    // a scene change too.
    if (m_active) Show(false);
}

void InGameGalleryManager::Show(bool isShow) {
    // every way out of the gallery writes the index and deletes what was deleted in it
    if (!isShow && m_active) SaveDeletedFiles();
    if (m_view) m_view->ShowView(isShow);
    // Set last because the test at the top needs the old state: a second Show(false) saves
    // nothing.
    m_active = isShow;
}

std::string InGameGalleryManager::CaptureFileName() {
    // the general date and time form "12/24/2026 3:07:09 PM"
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Hours 0 and 12 both give 12, and 15 gives 3.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    std::string name(text);
    // Slashes would be taken as folders in a path. The example above ends up as
    // "12-24-2026_3-07-09_PM.png".
    for (char& c : name) {
        if (c == '/' || c == ':') c = '-';
        if (c == ' ') c = '_';
    }
    return name + ".png";
}

void InGameGalleryManager::TakeScreenShot(Platform::Vec2 pos) {
    if (!m_enable) return;
    Platform::ScreenCapture* capture = Platform::ScreenCapture::Current();
    if (!capture || !m_persister) {
        Platform::Log::Warning("nothing draws the screen in this run: no picture for the gallery");
        return;
    }
    // Closed only after the checks: a refused shot returns without starting the routine that opens
    // the lock again.
    m_enable = false;
    const std::string name = FreeName(CaptureFileName());
    capture->CaptureToFile(m_path + name);
    // The callback holds a weak reference, so a frame delivered after the gallery is destroyed is
    // dropped.
    capture->CaptureFrame([self = Platform::Ref<InGameGalleryManager>(this)](const Platform::FramePixels& frame) {
        if (InGameGalleryManager* gallery = self.Get()) gallery->KeepLastPicture(frame);
    });
    m_persister->AddFile(name, pos);
    KeepNewest();
    StartRoutine(EnableAfterDelay());
}

void InGameGalleryManager::KeepLastPicture(const Platform::FramePixels& frame) {
    Platform::FramePixels small = Platform::ShrinkFrame(frame, kLastPictureSide);
    m_lastPicture =
        Platform::Resources::MakeSprite("gallery/last_picture", small.width, small.height, std::move(small.pixels));
    ++m_picturesTaken;
}

std::string InGameGalleryManager::FreeName(const std::string& name) const {
    // Names have a resolution of one second, and the lock runs on game time,
    // which need not be the clock's: a taken name gets a number.
    const auto& images = m_persister->AllImages();
    // A name counts as taken when either the disk or the index has it, so an entry whose file is
    // absent still blocks its name. The index comparison ignores letter case. With the error code,
    // a failing disk check does not throw and counts as not there.
    auto taken = [&](const std::string& candidate) {
        std::error_code ec;
        return std::filesystem::exists(m_path + candidate, ec) ||
               std::any_of(images.begin(), images.end(), [&](const GalleryImageData& e) {
                   return StringExt::IsEqual(e.m_fileName, candidate);
               });
    };
    // Cuts the four characters of ".png", so the name passed in must end with it.
    const std::string stem = name.substr(0, name.size() - 4);
    std::string candidate = name;
    // Numbering starts at 2: "a.png" is followed by "a-2.png", then "a-3.png".
    for (int n = 2; taken(candidate); ++n) candidate = stem + "-" + std::to_string(n) + ".png";
    return candidate;
}

// Relies on the index running from oldest to newest, since it drops from the front. With a limit
// of 20 and 22 entries, drop is 2 and entries 0 and 1 go. A limit of zero or less keeps
// everything.
void InGameGalleryManager::KeepNewest() {
    auto& images = m_persister->AllImages();
    if (m_maxImage <= 0 || images.size() <= size_t(m_maxImage)) return;
    const size_t drop = images.size() - size_t(m_maxImage);
    // The names are copied out first because the erase below destroys the entries that hold them.
    std::vector<std::string> dropped;
    for (size_t i = 0; i < drop; ++i) dropped.push_back(images[i].m_fileName);
    images.erase(images.begin(), images.begin() + std::ptrdiff_t(drop));
    // The index is saved before the files go, so a stop in between leaves an unlisted file, not an
    // entry without its picture.
    m_persister->Save();
    for (const std::string& name : dropped) DeleteFile(name);
}

// After InitSystem, this is what opens the lock again, so whatever closes it must also start this
// routine.
Platform::Routine InGameGalleryManager::EnableAfterDelay() {
    co_await Platform::WaitSeconds{m_ssDelay};
    m_enable = true;
}

void InGameGalleryManager::SaveDeletedFiles() {
    if (m_view) m_view->SaveDeletedFiles();
}

void InGameGalleryManager::Clear() {
    if (m_view) m_view->Clear();
}

bool InGameGalleryManager::IsPictureName(std::string_view fileName) {
    // The leading dot is refused on top of the library's test, so a name such as ".a.png" does not
    // count as a picture.
    return Platform::PhotoLibrary::IsPlainPngName(fileName) && !fileName.starts_with('.');
}

// The name comes from the index, so it is checked before being joined to the folder path.
void InGameGalleryManager::DeleteFile(const std::string& fileName) {
    if (!IsPictureName(fileName)) {
        Platform::Log::Error("the gallery index names \"" + fileName +
                             "\", not a picture of the gallery folder: it is not deleted");
        return;
    }
    std::error_code ec;
    const std::filesystem::path file = m_path + fileName;
    // A directory that happens to bear a picture's name is left alone. A file already gone, or a
    // failing removal, passes silently because errors land in ec.
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
}

void InGameGalleryManager::PlayOnce(const std::string& clip) {
    // Without a sound manager or with an empty clip name nothing plays, so the callers below need
    // no checks.
    if (m_sfxManager && !clip.empty()) m_sfxManager->PlaySound(clip, 1, 0.0f, false);
}

void InGameGalleryManager::PlayButtonSfx() { PlayOnce(m_buttonSfx); }
void InGameGalleryManager::PlayDeleteSfx() { PlayOnce(m_deleteSfx); }
void InGameGalleryManager::PlayClickPicSfx() { PlayOnce(m_clickPicSfx); }

}  // namespace Pavrel::InGameGallery
