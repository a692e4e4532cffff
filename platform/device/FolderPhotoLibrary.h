#pragma once
#include <filesystem>
#include <optional>

#include "platform/device/PhotoLibrary.h"
#include "platform/jobs/WorkerThread.h"
#include "platform/storage/Storage.h"

namespace Platform {

// The desktop's photo library: a folder of PNG files, written whole and
// atomically off the main thread.
class FolderPhotoLibrary final : public PhotoLibrary {
public:
    explicit FolderPhotoLibrary(std::filesystem::path folder);
    ~FolderPhotoLibrary() override;

    bool SaveScreenshot(std::string_view base64Png, const std::string& fileName) override;

    // $XDG_PICTURES_DIR, else the pictures folder of the user's folder settings
    // (what xdg-user-dir PICTURES reports), else ~/Pictures; with a sub-folder `app`.
    static std::filesystem::path DefaultFolder(std::string_view app);

private:
    std::filesystem::path m_folder;
    std::optional<Storage> m_storage;
    WorkerThread m_worker;
};

}  // namespace Platform
