#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISystem.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Routine.h"
#include "platform/support/Math.h"

namespace Platform {
struct FramePixels;
}
namespace Pavrel::Audio {
class SfxManager;
}
namespace Pavrel::Serialization {
class GamePersisters;
}

namespace Pavrel::InGameGallery {

class InGameGalleryPersister;
class InGameGalleryView;

// The in-game gallery: captures the screen into PNG files of the gallery folder,
// keeps their index and carries the gallery's screen. At most m_maxImage
// pictures are kept: a capture beyond that removes the oldest ones.
class InGameGalleryManager : public Platform::Behaviour, public Core::ISystem {
public:
    // Makes the gallery folder.
    void InitSystem() override;
    // Finds the persister and the sound manager and readies the (hidden) screen.
    void StartSystem(Core::PavrelEngine& gameEngine) override;
    // Ticks the zoom while the screen is shown.
    void UpdateSystem(float dt) override;
    // Leaves the gallery when a scene loads while it is shown.
    void OnChangeScene(int index) override;

    // Captures the whole screen once this frame is drawn; `pos` is the picture's
    // place in a gallery slot. Dropped within m_ssDelay seconds of the last capture.
    void TakeScreenShot(Platform::Vec2 pos);
    // Hiding a shown gallery leaves it: the index is written and the pictures
    // deleted in it go from the folder.
    void Show(bool isShow);
    // Writes the index, then deletes the pictures queued for deletion.
    void SaveDeletedFiles();
    // Gives back the screen's pictures (before a play scene).
    void Clear();
    // Deletes one picture of the gallery folder; names other than a plain
    // "<name>.png" are refused with an error line.
    void DeleteFile(const std::string& fileName);
    // A plain "<name>.png" of the gallery folder: the only names read, shown or deleted.
    static bool IsPictureName(std::string_view fileName);
    const std::string& ImagePath() const { return m_path; }
    bool IsShown() const { return m_active; }
    InGameGalleryPersister* Persister() const { return m_persister; }

    void PlayButtonSfx();
    void PlayDeleteSfx();
    void PlayClickPicSfx();

    // The capture's file name: its local date and time, "/" ":" and blanks replaced.
    static std::string CaptureFileName();

    // The picture taken last, shrunk for the screen; none before the first.
    const Platform::SpritePtr& LastPicture() const { return m_lastPicture; }
    // Pictures taken in this run: a new one is told from the last by it.
    uint32_t PicturesTaken() const { return m_picturesTaken; }
    // the longest side of LastPicture: it is shown on a card, never full screen
    static constexpr int kLastPictureSide = 512;

    std::string m_folderName = "screenshot/";
    int32_t m_maxImage = 10;
    // seconds after a capture before the next one is accepted
    float m_ssDelay = 1.0f;
    Platform::Ref<InGameGalleryView> m_view;
    std::string m_buttonSfx;
    std::string m_deleteSfx;
    std::string m_clickPicSfx;
    PLATFORM_FIELDS(InGameGalleryManager, m_folderName, m_maxImage, m_ssDelay, m_view, m_buttonSfx,
                    m_deleteSfx, m_clickPicSfx)

private:
    void PlayOnce(const std::string& clip);
    // Drops the oldest entries beyond m_maxImage (index first, then their files).
    void KeepNewest();
    // `name`, or with a number added when a picture of that name exists.
    std::string FreeName(const std::string& name) const;
    Platform::Routine EnableAfterDelay();
    void KeepLastPicture(const Platform::FramePixels& frame);

    Audio::SfxManager* m_sfxManager = nullptr;
    std::string m_path;
    bool m_enable = false;
    bool m_active = false;
    Serialization::GamePersisters* m_gamePersisters = nullptr;
    InGameGalleryPersister* m_persister = nullptr;
    Platform::SpritePtr m_lastPicture;
    uint32_t m_picturesTaken = 0;
};

}  // namespace Pavrel::InGameGallery
