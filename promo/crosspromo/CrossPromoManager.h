#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Routine.h"
#include "promo/crosspromo/CrossPromoBanner.h"
#include "promo/crosspromo/CrossPromoPopup.h"
#include "promo/crosspromo/IconFile.h"

namespace Pavrel::Audio {
class SfxManager;
}
namespace Pavrel::Pretend {
class PtdSystem;
}
namespace Pavrel::Serialization {
class GamePersisters;
}

namespace CrossPromo {

class CrossPromoPersister;
struct IconData;

// Advertises the maker's other apps: downloads the feed and its icon pictures
// into the storage folder, keeps the last complete feed, and drives the banner
// and the pop-up built from it.
class CrossPromoManager : public Platform::Behaviour, public Pavrel::Core::ISystem {
public:
    static constexpr const char* m_folderName = IconFile::kFolder;
    // the largest feed taken, in bytes
    static constexpr size_t kMaxFeedBytes = 1024 * 1024;

    void InitSystem() override;
    void StartSystem(Pavrel::Core::PavrelEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // Starts a feed download unless one runs, there is no address, or the last
    // attempt is too recent.
    void DownloadJson();
    // seconds
    void ShowBanner(int32_t delay);
    void ShowPopup(int32_t delay) { ShowPopup(delay, false); }
    void ShowPopup(int32_t delay, bool isAnyScene);
    void SetAdsStatus(bool on) { m_isSystemAdsOn = on; }

    bool IsDownloading() const { return m_isDownloading; }
    int32_t CurrentSceneIndex() const { return m_currentSceneIndex; }

    bool m_isActive = true;
    std::string m_jsonUrlIOS;
    std::string m_jsonUrlAndroid;
    std::string m_jsonUrlAmazon;
    // least seconds between two feed downloads
    int32_t m_loadJsonInterval = 0;
    Platform::Ref<CrossPromoBanner> m_banner;
    Platform::Ref<CrossPromoPopup> m_popup;
    // build indices of the scenes the banner, and the pop-up, may appear on
    std::vector<int32_t> m_indexSceneBanner;
    std::vector<int32_t> m_indexScenePopup;
    PLATFORM_FIELDS(CrossPromoManager, m_isActive, m_jsonUrlIOS, m_jsonUrlAndroid, m_jsonUrlAmazon,
                    m_loadJsonInterval, m_banner, m_popup, m_indexSceneBanner, m_indexScenePopup)

private:
    Platform::Routine LoadJson();
    Platform::Routine DownloadImages();
    Platform::Routine DownloadIcons(const std::vector<IconData>& iconData,
                                    const std::vector<IconData>& stored, bool inOrder);
    void LoadFailed(const std::string& error, const char* kind);

    Pavrel::Serialization::GamePersisters* m_gamePersisters = nullptr;
    CrossPromoPersister* m_persister = nullptr;
    Pavrel::Audio::SfxManager* m_sfxManager = nullptr;
    Pavrel::Pretend::PtdSystem* m_system = nullptr;
    int32_t m_currentSceneIndex = 0;
    std::string m_jsonURL;
    bool m_isImagesDownloadFailed = false;
    bool m_isDifferentVersion = false;
    bool m_isGameStart = false;
    bool m_isDownloading = false;
    bool m_isSystemAdsOn = false;
    bool m_hideAdText = false;
};

}  // namespace CrossPromo
