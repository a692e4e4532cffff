#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/PermissionService.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/net/Http.h"

namespace Platform {
class Engine;
}

namespace App {

struct Options;

// The game's name: the window title and the pictures sub-folder.
inline constexpr const char* kTitle = "Sweet Treats";

// The one place that picks an implementation of each platform service for this
// target (PlatformServices.cpp the desktop's, WebPlatformServices.cpp the page's);
// nothing above the platform layer knows which one runs.

// the store schemes of the addresses the game links to, besides http and https
std::vector<std::string> StoreSchemes();

// Web requests (the cross-promotion feed), completed on the engine's main thread.
std::unique_ptr<Platform::Http> OpenHttp(Platform::Engine& engine);
// The --audio-out WAV file when one is named, nowhere in a headless run, otherwise
// the sound device (with one warning and silence when there is none).
std::unique_ptr<Platform::AudioOutput> OpenAudioOutput(const Options& options, bool headless);

// The device services, current for as long as this lives: the address opener
// (logging only when headless), the storage permission and the photo folder
// (--pictures, else the user's pictures folder; --deny-storage).
class PlatformServices {
public:
    PlatformServices(const Options& options, bool headless);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

private:
    // Makes the services chosen the current ones.
    void MakeCurrent();

    std::unique_ptr<Platform::AddressOpener> m_opener;
    std::unique_ptr<Platform::PermissionService> m_permissions;
    std::unique_ptr<Platform::PhotoLibrary> m_photos;
};

}  // namespace App
