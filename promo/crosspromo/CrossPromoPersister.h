#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Routine.h"
#include "pretend/save/IPersister.h"
#include "promo/crosspromo/CrossPromoPersisterData.h"

namespace CrossPromo {

// Owns the stored feed ("crosspromo.txt") and the one being downloaded. The file
// is written only when it is first created and when a complete download differs.
class CrossPromoPersister : public Platform::Behaviour,
                            public Pavrel::Serialization::IPersister<CrossPromoPersisterData> {
public:
    static constexpr const char* kFileName = "crosspromo.txt";

    // Loads the file; without one writes an empty feed at once.
    void Init(Pavrel::Serialization::IDataSerializer& serializer) override;
    bool Save(Pavrel::Serialization::IDataSerializer& /*serializer*/) override { return true; }
    void Reset(Pavrel::Serialization::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Pavrel::Serialization::GamePersisters& /*persisters*/) override {}

    const CrossPromoPersisterData& StoredData() const { return m_storedData; }
    const CrossPromoPersisterData& DownloadedData() const { return m_downloadedData; }

    // True (and the attempt is recorded) when at least `interval` seconds have
    // passed since the last recorded attempt.
    bool IsIntervalValid(int32_t interval);
    // Lets the next attempt through whatever the interval.
    void ClearLastTimeLoad() { m_lastTimeLoad = 0; }
    // Parses a downloaded feed; false, after a warning, when it does not parse.
    bool SetDownloadedData(std::string_view json);
    // Writes the downloaded feed to the file, then reads the stored one back from
    // it. The durable write runs off the main thread (a busy disk can hold it up
    // for many milliseconds); the routine goes on once it is done.
    Platform::Routine OnLoadSuccess();
    // Reads the stored feed from the file.
    void RefreshStoredData();
    void CleanDownloadedData() { m_downloadedData = {}; }

    // Whether `downloaded` is `stored[iconIndex]` (an index in range) or any
    // stored entry (any other index).
    static bool IsInStoredData(const std::vector<IconData>& stored, const IconData& downloaded,
                               int32_t iconIndex);
    // Same banners and popups, in the same order.
    static bool IsTotalDataSimilar(const CrossPromoPersisterData& a, const CrossPromoPersisterData& b);

    PLATFORM_NO_FIELDS()

private:
    CrossPromoPersisterData m_storedData;
    CrossPromoPersisterData m_downloadedData;
    Pavrel::Serialization::IDataSerializer* m_dataSerializer = nullptr;
    // seconds since 1970-01-01 UTC of the last accepted attempt; memory only
    int64_t m_lastTimeLoad = 0;
};

}  // namespace CrossPromo
