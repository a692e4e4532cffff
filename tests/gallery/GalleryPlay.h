#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "gallery/InGameGalleryManager.h"
#include "platform/device/PermissionService.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/Capture.h"
#include "platform/window/Window.h"
#include "tests/common/TestEngine.h"
#include "tests/pretend/ScenePlay.h"

namespace GalleryTesting {

// A player's session on the gallery fixtures (tests/data/gallery/scenes) over the
// built content, drawn into an offscreen window of 270 x 480 pixels so that
// captures read real frames; the photo folder and the storage permission are
// test stand-ins over a folder of the test's own.
class GalleryPlay : public PretendTesting::ScenePlay {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    static void SetUpTestSuite();
    static void TearDownTestSuite() { s_window.reset(); }
    void SetUp() override;
    void TearDown() override;

    // Starts the engine when none runs and loads a gallery fixture.
    void LoadGallery(std::string_view scene);
    // Taps the middle of a node of the active or the persistent scene.
    void TapNode(std::string_view path);
    Platform::Node& Persistent(std::string_view path) const;
    Pavrel::InGameGallery::InGameGalleryManager& Gallery() const;
    // Frames until every capture has been written.
    void FinishCaptures();
    // Frames until the gallery's pictures are decoded and shown.
    void SettleGallery();

    nlohmann::json Index() const;
    std::filesystem::path Screenshots() const { return m_storage.Path() / "screenshot"; }
    size_t PngCount(const std::filesystem::path& folder) const;
    // A PNG of `w` x `h` pixels of one colour in the gallery folder, listed in the index.
    void AddPicture(const std::string& name, int w, int h, uint8_t shade);

    // Runs a frame and reads it back as RGBA8 rows, top first.
    std::vector<uint8_t> FrameRgba();

    static std::unique_ptr<Platform::Window> s_window;
    std::unique_ptr<Platform::SceneRenderer> m_renderer;
    std::unique_ptr<Platform::ScreenCapture> m_capture;
    Testing::TempFolder m_pictures;
    std::unique_ptr<Platform::PermissionService> m_permissions;
    std::unique_ptr<Platform::PhotoLibrary> m_photos;
};

}  // namespace GalleryTesting
