/*
 * Keeps two copies of the feed, the stored one that views read and the downloaded one under
 * inspection, and limits how often a download may start. A new feed passes through
 * SetDownloadedData, then OnLoadSuccess writes it to the file and reloads the stored copy from
 * there. Init must come first, because without its serializer OnLoadSuccess and RefreshStoredData
 * do nothing.
 */
#include "promo/crosspromo/CrossPromoPersister.h"

#include <chrono>
#include <future>
#include <string>

#include "platform/Engine.h"
#include "platform/jobs/RunAside.h"
#include "platform/support/Log.h"
#include "pretend/save/IDataSerializer.h"

namespace CrossPromo {

void CrossPromoPersister::Init(Pavrel::Serialization::IDataSerializer& serializer) {
    std::optional<CrossPromoPersisterData> loaded = serializer.Load<CrossPromoPersisterData>(kFileName);
    m_downloadedData = {};
    m_dataSerializer = &serializer;
    if (loaded) {
        m_storedData = std::move(*loaded);
        return;
    }
    Platform::Log::Info("cross promo : cross promo doesnt exist, create new");
    m_storedData = {};
    serializer.Save(m_storedData, kFileName);
}

bool CrossPromoPersister::IsIntervalValid(int32_t interval) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // With an interval of 60 and a last attempt at 1000, a call at 1059 is refused and leaves the
    // record alone, while one at 1060 passes and becomes the new record.
    if (now - m_lastTimeLoad < interval) return false;
    m_lastTimeLoad = now;
    return true;
}

bool CrossPromoPersister::SetDownloadedData(std::string_view json) {
    CrossPromoPersisterData parsed;
    std::string error;
    // Parsing into a local keeps the earlier downloaded data whole when the text is unreadable.
    if (!Platform::FromJsonText(json, parsed, &error)) {
        Platform::Log::Warning("cross promo : the feed is not readable: " + error);
        return false;
    }
    m_downloadedData = std::move(parsed);
    return true;
}

Platform::Routine CrossPromoPersister::OnLoadSuccess() {
    if (!m_dataSerializer) co_return;
    const Platform::Storage& storage = Platform::Engine::Current().GetStorage();
    // The text is built here, before the job starts, so the job owns its copy and does not touch
    // m_downloadedData.
    std::future<bool> written = Platform::RunAside([&storage, text = Platform::ToJsonText(m_downloadedData)] {
        return storage.WriteText(kFileName, text);
    });
    while (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await Platform::WaitFrame{};
    if (!written.get())
        Platform::Log::Error(std::string("cross promo : the feed could not be written to ") + kFileName);
    // Runs even after a failed write, so the stored data follows what the file holds; if the file
    // cannot be loaded, the entries in memory stay.
    RefreshStoredData();
}

void CrossPromoPersister::RefreshStoredData() {
    if (!m_dataSerializer) return;
    if (std::optional<CrossPromoPersisterData> loaded =
            m_dataSerializer->Load<CrossPromoPersisterData>(kFileName))
        m_storedData = std::move(*loaded);
}

bool CrossPromoPersister::IsInStoredData(const std::vector<IconData>& stored, const IconData& downloaded,
                                         int32_t iconIndex) {
    if (iconIndex >= 0 && size_t(iconIndex) < stored.size()) return stored[size_t(iconIndex)] == downloaded;
    for (const IconData& entry : stored)
        if (entry == downloaded) return true;
    return false;
}

bool CrossPromoPersister::IsTotalDataSimilar(const CrossPromoPersisterData& a,
                                             const CrossPromoPersisterData& b) {
    return a.banners == b.banners && a.popups == b.popups;
}

}  // namespace CrossPromo
