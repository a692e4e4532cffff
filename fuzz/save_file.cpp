// Save files: any bytes read as "ptddata.txt" either fail cleanly or read into
// a record whose text reads back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/RoundTrip.h"
#include "platform/scene/Fields.h"
#include "platform/support/Log.h"
#include "pretend/save/PtdPersisterData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Pavrel::Pretend::PtdPersisterData record;
    if (!Platform::FromJsonText(text, record)) return 0;
    Fuzz::RequireRoundTrip(record);
    return 0;
}
