/*
 * Downloads a feed of advertised apps, fetches the pictures it names and shows the stored entries
 * through a banner and a pop-up. A start or scene change calls DownloadJson, whose routines
 * LoadJson, DownloadImages and DownloadIcons run across frames, with picture decoding and writing
 * moved off the main thread. m_isDownloading keeps a second download from starting meanwhile. The
 * downloaded feed replaces the stored one only when both icon lists finish without failure and
 * something differs. StartSystem finds the persister and picks the address, so showing and
 * downloading depend on it.
 */
#include "promo/crosspromo/CrossPromoManager.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "platform/Engine.h"
#include "platform/formats/Png.h"
#include "platform/jobs/RunAside.h"
#include "platform/net/Http.h"
#include "platform/support/Log.h"
#include "pretend/save/GamePersisters.h"
#include "promo/crosspromo/CrossPromoPersister.h"

namespace CrossPromo {
namespace {

using Platform::Log;

// What a background check of a downloaded icon found.
struct IconCheck {
    bool written = false;
    std::string error;
};

// Decodes the picture within the icon caps and writes it as PNG bytes; off the
// main thread, so that a large picture never holds up a frame.
IconCheck StoreIcon(const Platform::Storage& storage, const std::string& path, const std::string& body) {
    IconCheck check;
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    // The side cap goes to the decoder, so an oversized picture comes back empty and is reported
    // like a body that is no PNG.
    std::optional<Platform::PngImage> picture =
        Platform::DecodePng(bytes, body.size(), &error, IconFile::kMaxSide);
    if (!picture) {
        check.error = "not a PNG picture of at most " + std::to_string(IconFile::kMaxSide) +
                      " pixels a side (" + error + ")";
        return check;
    }
    const std::vector<uint8_t> png =
        Platform::EncodePng(picture->rgba.data(), picture->width, picture->height, Platform::PngPixels::Rgba);
    check.written = !png.empty() && storage.WriteBytes(path, png.data(), png.size());
    if (!check.written) check.error = "cannot be written to " + path;
    return check;
}

}  // namespace

void CrossPromoManager::InitSystem() {
    m_isGameStart = true;
    m_isSystemAdsOn = true;
}

void CrossPromoManager::StartSystem(Pavrel::Core::PavrelEngine& engine) {
    if (!m_isActive) return;
    m_system = engine.GetSystem<Pavrel::Pretend::PtdSystem>();
    if (auto* audio = engine.GetSystem<Pavrel::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Pavrel::Audio::SfxManager>();
    m_gamePersisters = engine.GetSystem<Pavrel::Serialization::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<CrossPromoPersister>() : nullptr;
    if (!m_persister) {
        Log::Error("cross promo : " + GetNode().Path() +
                   ": no CrossPromoPersister under the persister registry; cross promotion is off");
        // With this off, the entry points that use m_persister return early, so the null pointer
        // is not reached.
        m_isActive = false;
        return;
    }
    if (m_system && m_system->IsAmazon) {
        m_jsonURL = m_jsonUrlAmazon;
        m_hideAdText = true;
    } else {
        m_jsonURL = m_jsonUrlAndroid;
        m_hideAdText = false;
    }
    Platform::Engine::Current().GetStorage().CreateFolder(m_folderName);
    // An empty list comes to mean scene 0 only, which is also the starting m_currentSceneIndex, so
    // the banner can appear before any scene change.
    if (m_indexSceneBanner.empty()) m_indexSceneBanner.push_back(0);
    if (m_indexScenePopup.empty()) m_indexScenePopup.push_back(0);
    if (CrossPromoBanner* banner = m_banner.Get()) banner->InitView(*m_persister, m_hideAdText);
    ShowBanner(2);
    if (CrossPromoPopup* popup = m_popup.Get()) popup->InitView(*m_persister, m_hideAdText);
    DownloadJson();
}

void CrossPromoManager::OnChangeScene(int index) {
    if (!m_isActive) return;
    // The first scene change after InitSystem only clears the flag, because StartSystem itself
    // asks for the banner and the download.
    if (m_isGameStart) {
        m_isGameStart = false;
        return;
    }
    m_currentSceneIndex = index;
    DownloadJson();
    ShowBanner(2);
    ShowPopup(2, false);
}

void CrossPromoManager::UpdateSystem(float dt) {
    if (!m_isActive) return;
    if (CrossPromoBanner* banner = m_banner.Get()) banner->UpdateView(dt);
    if (CrossPromoPopup* popup = m_popup.Get()) popup->UpdateView(dt);
}

void CrossPromoManager::DownloadJson() {
    if (!m_isActive) return;
    if (m_isDownloading) {
        Log::Info("cross promo : try to load json, but still downloading last request");
        return;
    }
    if (m_jsonURL.empty()) {
        Log::Info("cross promo : empty json url");
        return;
    }
    // This check comes last because passing it also records the attempt; asked earlier, a call
    // turned away for another reason would use up the interval.
    if (!m_persister->IsIntervalValid(m_loadJsonInterval)) {
        Log::Info("cross promo : try to load json, but interval too short");
        return;
    }
    StartRoutine(LoadJson());
}

void CrossPromoManager::ShowBanner(int32_t delay) {
    if (!m_isActive) return;
    CrossPromoBanner* banner = m_banner.Get();
    if (!banner) return;
    const bool bannerScene = std::find(m_indexSceneBanner.begin(), m_indexSceneBanner.end(),
                                       m_currentSceneIndex) != m_indexSceneBanner.end();
    // Otherwise a banner already up is taken down, so calling this after a scene or feed change
    // brings it up to date.
    if (bannerScene && !m_persister->StoredData().banners.empty())
        banner->Show(delay);
    else
        banner->Hide();
}

void CrossPromoManager::ShowPopup(int32_t delay, bool isAnyScene) {
    if (!m_isActive) return;
    CrossPromoPopup* popup = m_popup.Get();
    if (!popup) return;
    const bool popupScene = std::find(m_indexScenePopup.begin(), m_indexScenePopup.end(),
                                      m_currentSceneIndex) != m_indexScenePopup.end();
    // isAnyScene lifts only the scene condition; a stored entry and m_isSystemAdsOn are still
    // needed. Unlike ShowBanner, a failed test hides nothing.
    if ((popupScene || isAnyScene) && !m_persister->StoredData().popups.empty() && m_isSystemAdsOn)
        popup->Show(delay);
}

// Marks the whole round as failed, so DownloadImages does not store the feed, and clears the
// recorded attempt, so the next DownloadJson call is not held back by the interval. Nothing here
// starts that call.
void CrossPromoManager::LoadFailed(const std::string& error, const char* kind) {
    Log::Warning("cross promo : Load Failed " + error + " -- " + kind);
    m_isImagesDownloadFailed = true;
    m_persister->ClearLastTimeLoad();
}

Platform::Routine CrossPromoManager::LoadJson() {
    m_isDownloading = true;
    std::unique_ptr<Platform::HttpRequest> request = Platform::Http::Request(m_jsonURL, kMaxFeedBytes);
    Log::Info("cross promo : try to load json ");
    while (!request->IsDone()) co_await Platform::WaitFrame{};
    const Platform::HttpResponse& response = request->Response();
    if (response.result != Platform::HttpResult::Success) {
        LoadFailed(response.error, Platform::HttpResultName(response.result));
        m_isDownloading = false;
        co_return;
    }
    Log::Info("cross promo : load json  success");
    // The response belongs to the request, so the body has to be parsed before the reset, which
    // frees it ahead of the icon downloads.
    const bool parsed = m_persister->SetDownloadedData(response.body);
    request.reset();
    // Unlike a failed download, an unreadable feed keeps its recorded attempt, so the next try
    // waits for the interval.
    if (!parsed) {
        m_isDownloading = false;
        co_return;
    }
    co_await DownloadImages();
}

Platform::Routine CrossPromoManager::DownloadImages() {
    m_isImagesDownloadFailed = false;
    m_isDifferentVersion = false;
    // This reference is held across many frames. It stays good because the data is cleaned only at
    // the end and m_isDownloading keeps another feed from being parsed meanwhile.
    const CrossPromoPersisterData& downloaded = m_persister->DownloadedData();
    Log::Info("cross promo : Start downloading, Image banner total : " +
              std::to_string(downloaded.banners.size()));
    co_await DownloadIcons(downloaded.banners, m_persister->StoredData().banners, true);
    if (!m_isImagesDownloadFailed) {
        Log::Info("cross promo : Start downloading, Image popup total : " +
                  std::to_string(downloaded.popups.size()));
        co_await DownloadIcons(downloaded.popups, m_persister->StoredData().popups, true);
        // Storing waits for both lists, so a failed picture leaves the old feed in use, and an
        // unchanged feed costs no write.
        if (!m_isImagesDownloadFailed && m_isDifferentVersion) {
            Log::Info("cross promo : refresh stored json");
            // The views read StoredData, so they refresh only once this has finished; ShowBanner
            // then hides the banner if the new feed has no banner entries.
            co_await m_persister->OnLoadSuccess();
            if (CrossPromoBanner* banner = m_banner.Get()) banner->RefreshIcons();
            if (CrossPromoPopup* popup = m_popup.Get()) popup->RefreshIcon();
            ShowBanner(0);
        }
    }
    m_isDownloading = false;
    m_persister->CleanDownloadedData();
}

Platform::Routine CrossPromoManager::DownloadIcons(const std::vector<IconData>& iconData,
                                                   const std::vector<IconData>& stored, bool inOrder) {
    // Comparing sizes catches a list that only lost its tail: with A, B, C stored and A, B
    // downloaded, each downloaded entry would still match.
    if (!m_isDifferentVersion && iconData.size() != stored.size()) m_isDifferentVersion = true;
    const Platform::Storage& storage = Platform::Engine::Current().GetStorage();
    for (size_t i = 0; i < iconData.size(); ++i) {
        const IconData& icon = iconData[i];
        // In order, an entry must equal the stored one at its own index, so stored A, B against
        // downloaded B, A is a change at index 0.
        if (!m_isDifferentVersion &&
            !CrossPromoPersister::IsInStoredData(stored, icon, inOrder ? int32_t(i) : -1))
            m_isDifferentVersion = true;
        const std::optional<std::string> name = IconFile::FileName(icon.img);
        if (!name) {
            // it alone fails: its icon stays hidden, the rest of the feed is taken
            Log::Warning("cross promo : icon " + std::to_string(i) + " is refused: \"" + icon.img +
                         "\" does not end in a safe file name");
            continue;
        }
        const std::string path = std::string(m_folderName) + "/" + *name;
        // A picture is fetched once per file name, so files written before a failed round are
        // skipped in the next one.
        if (storage.Exists(path)) continue;
        std::unique_ptr<Platform::HttpRequest> request =
            Platform::Http::Request(icon.img, IconFile::kMaxBytes);
        Log::Info("cross promo : Load Icon " + std::to_string(i) + " - fileName : " + *name);
        while (!request->IsDone()) co_await Platform::WaitFrame{};
        const Platform::HttpResponse& response = request->Response();
        // One failure ends the list, since the flag set by LoadFailed already rules out storing
        // this feed.
        if (response.result != Platform::HttpResult::Success) {
            LoadFailed(response.error, Platform::HttpResultName(response.result));
            break;
        }
        // The job reads response.body by reference, so the request must live until it ends. The
        // loop below polls with a zero wait and gives up the frame each time, so the main thread
        // is not blocked.
        std::future<IconCheck> check = Platform::RunAside(
            [&storage, path, &response] { return StoreIcon(storage, path, response.body); });
        while (check.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await Platform::WaitFrame{};
        const IconCheck result = check.get();
        if (!result.written) {
            LoadFailed("icon " + std::to_string(i) + " \"" + *name + "\" " + result.error,
                       Platform::HttpResultName(Platform::HttpResult::DataProcessingError));
            break;
        }
    }
}

}  // namespace CrossPromo
