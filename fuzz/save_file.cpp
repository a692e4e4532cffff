// Save files: any bytes read as "ptddata.txt" either fail cleanly or read into
// a record whose text reads back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Fields.h"
#include "platform/Log.h"
#include "pretend/save/PtdPersisterData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Pavrel::Pretend::PtdPersisterData record;
    if (!Platform::FromJsonText(text, record)) return 0;
    const std::string written = Platform::ToJsonText(record);
    Pavrel::Pretend::PtdPersisterData back;
    std::string error;
    // what the game writes it must read again, to the same text
    if (!Platform::FromJsonText(written, back, &error) || Platform::ToJsonText(back) != written) std::abort();
    return 0;
}
