/*
 * Runs the real engine on the gallery fixtures for the tests, with a window, a photo folder and a
 * permission service that the tests own. One window serves a whole suite, while the renderer, the
 * capture and the two services are made afresh for a test. SetUp installs the services and
 * registers the behaviours before LoadGallery starts the engine on its first call. AddPicture
 * writes straight to the storage folder, so it belongs before the gallery opens. FinishCaptures
 * and SettleGallery run frames until work on other threads has come back, and TearDown releases
 * what points at the engine before the engine's own teardown.
 */
#include "tests/gallery/GalleryPlay.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryPersister.h"
#include "gallery/Registration.h"
#include "gallery/views/InGameGalleryView.h"
#include "platform/device/DesktopPermissionService.h"
#include "platform/device/FolderPhotoLibrary.h"
#include "platform/formats/Png.h"
#include "platform/scene/SceneFields.h"
#include "platform/storage/Files.h"
#include "promo/permission/Registration.h"
#include "ui/CGestureHandler.h"
#include "ui/GateRegistration.h"

namespace GalleryTesting {
namespace {
// The test menu's gallery button: a tap shows the gallery, as the menu does.
class GalleryOpener : public Platform::Behaviour {
public:
    void Start() override {
        m_tap = std::make_unique<Pavrel::UI::CGestureHandler>(GetNode());
        m_tap->SetTappable();
        m_tap->OnTapListeners.Add(this, [](Platform::Vec2) {
            // The manager is looked up at the tap, not in Start, so the button doesn't depend on
            // which of the two is set up first.
            Pavrel::Core::PavrelEngine::Instance()
                ->GetSystem<Pavrel::InGameGallery::InGameGalleryManager>()
                ->Show(true);
        });
    }
    void OnDestroy() override { m_tap.reset(); }
    PLATFORM_NO_FIELDS()

private:
    std::unique_ptr<Pavrel::UI::CGestureHandler> m_tap;
};
}  // namespace

// Opened once per suite and shared by its tests, so nothing in a single test's teardown may reset
// it.
std::unique_ptr<Platform::Window> GalleryPlay::s_window;

void GalleryPlay::SetUpTestSuite() {
    std::string error;
    s_window = Platform::Window::Open({{float(kWidth), float(kHeight)}, "test", true, false}, error);
    ASSERT_TRUE(s_window) << error;
}

void GalleryPlay::SetUp() {
    ScenePlay::SetUp();
    Pavrel::UI::RegisterGateBehaviours();
    Pavrel::AppPermission::RegisterPermissionBehaviours();
    Pavrel::InGameGallery::RegisterGalleryBehaviours();
    Platform::RegisterBehaviour<GalleryOpener>("GalleryOpener");
    // A fatal assertion in SetUpTestSuite leaves just that function, so the window is checked
    // again before a test relies on it.
    ASSERT_TRUE(s_window);
    m_permissions = std::make_unique<Platform::DesktopPermissionService>(m_pictures.Path(), false);
    // SetCurrent takes a plain pointer and the fixture keeps ownership, so the current service has
    // to be replaced or cleared whenever its owner lets go.
    Platform::PermissionService::SetCurrent(m_permissions.get());
    m_photos = std::make_unique<Platform::FolderPhotoLibrary>(m_pictures.Path());
    Platform::PhotoLibrary::SetCurrent(m_photos.get());
}

void GalleryPlay::TearDown() {
    // the log tells what the game saw
    if (HasFailure())
        for (const Platform::LogLine& line : Platform::Log::Lines())
            std::fprintf(stderr, "  log: %s\n", line.text.c_str());
    // A test that never called LoadGallery has no engine here. Otherwise the engine must let go of
    // the renderer before it is destroyed, and the capture, which was built on the engine and the
    // window, goes before the base class tears down.
    if (m_engine) m_engine->SetRenderer(nullptr);
    m_capture.reset();
    m_renderer.reset();
    ScenePlay::TearDown();
    m_photos.reset();
    Platform::PhotoLibrary::SetCurrent(nullptr);
    Platform::PermissionService::SetCurrent(nullptr);
}

void GalleryPlay::LoadGallery(std::string_view scene) {
    // A second call in the same test keeps the engine, renderer and capture and changes just the
    // scene.
    if (!m_engine) {
        StartEngine();
        m_engine->SetScreenSize({float(kWidth), float(kHeight)});
        m_renderer = std::make_unique<Platform::SceneRenderer>(s_window->Renderer());
        m_engine->SetRenderer(m_renderer.get());
        m_capture = std::make_unique<Platform::ScreenCapture>(*m_engine, *s_window);
    }
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("gallery/scenes/" + std::string(scene) + ".json")));
    RunFrames(1);
}

Platform::Node& GalleryPlay::Persistent(std::string_view path) const {
    Platform::Node* node = m_engine->PersistentScene().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
}

void GalleryPlay::TapNode(std::string_view path) {
    // The active scene is searched first, so it wins when both scenes have the path. The tap is
    // sent to a screen position, not to the node, so whatever covers the node there receives it.
    Platform::Node* node = m_engine->ActiveScene().Find(path);
    if (!node) node = m_engine->PersistentScene().Find(path);
    ASSERT_NE(node, nullptr) << path;
    const Platform::Vec3 p = node->GetRect().Position();
    Tap({p.x, p.y});
}

Pavrel::InGameGallery::InGameGalleryManager& GalleryPlay::Gallery() const {
    auto* gallery =
        Pavrel::Core::PavrelEngine::Instance()->GetSystem<Pavrel::InGameGallery::InGameGalleryManager>();
    EXPECT_NE(gallery, nullptr);
    return *gallery;
}

void GalleryPlay::FinishCaptures() {
    // At most 200 frames, so a capture that never completes can't hang the test.
    for (int i = 0; i < 200 && m_capture->Pending() > 0; ++i) RunFrames(1);
    m_capture->Finish();
    // a camera routine hands its picture on in the frame after the encode
    RunFrames(2);
    m_photos.reset();  // finishes the photo writes
    m_photos = std::make_unique<Platform::FolderPhotoLibrary>(m_pictures.Path());
    // The old library is gone and the current pointer with it, so the new one must be installed
    // before the game saves another photo.
    Platform::PhotoLibrary::SetCurrent(m_photos.get());
}

void GalleryPlay::SettleGallery() {
    Pavrel::InGameGallery::InGameGalleryView* view = Gallery().m_view.Get();
    ASSERT_NE(view, nullptr);
    // decodes finish on their own thread; their pictures show in the frame after
    for (int i = 0; i < 1000 && view->Decoder().Pending() > 0; ++i) {
        // The millisecond's sleep gives the decoding thread real time; without it 1000 quick
        // frames could pass before a picture is ready.
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    RunFrames(2);
}

nlohmann::json GalleryPlay::Index() const {
    // A missing index reads as JSON null, which AddPicture takes as the sign to start a new one.
    // Malformed text throws here.
    return nlohmann::json::parse(
        Platform::ReadFileText(m_storage.Path() / Pavrel::InGameGallery::InGameGalleryPersister::filename)
            .value_or("null"));
}

size_t GalleryPlay::PngCount(const std::filesystem::path& folder) const {
    size_t n = 0;
    std::error_code ec;
    // With the error code a missing folder yields an empty walk and so a count of 0, not an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        n += entry.path().extension() == ".png";
    return n;
}

void GalleryPlay::AddPicture(const std::string& name, int w, int h, uint8_t shade) {
    // Three bytes a pixel, all of the same grey: 54 x 96 gives 15552 bytes.
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3, shade);
    const std::vector<uint8_t> png = Platform::EncodePng(rgb.data(), w, h, Platform::PngPixels::Rgb);
    std::filesystem::create_directories(Screenshots());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(Screenshots() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    nlohmann::json index = Index();
    if (!index.is_object()) index = {{"m_galleryImageData", nlohmann::json::array()}};
    // Appended to what is already listed, so pictures appear in the order of the AddPicture calls.
    index["m_galleryImageData"].push_back({{"m_fileName", name}, {"m_thumbPos", {{"x", 0}, {"y", 0}}}});
    std::ofstream(m_storage.Path() / Pavrel::InGameGallery::InGameGalleryPersister::filename) << index.dump();
}

}  // namespace GalleryTesting

namespace GalleryTesting {

std::vector<uint8_t> GalleryPlay::FrameRgba() {
    RunFrames(1);
    Platform::FramePixels frame;
    EXPECT_TRUE(s_window->ReadFrame(frame));
    std::vector<uint8_t> rgb(size_t(frame.width) * size_t(frame.height) * 3);
    Platform::FrameToRgb(frame, rgb.data());
    // Filled with 255 beforehand, so the copy below sets three bytes of each four and leaves alpha
    // opaque. A 270 x 480 frame grows from 388800 to 518400 bytes.
    std::vector<uint8_t> rgba(size_t(frame.width) * size_t(frame.height) * 4, 255);
    for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) std::copy_n(&rgb[i], 3, &rgba[j]);
    return rgba;
}

}  // namespace GalleryTesting
