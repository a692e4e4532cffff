// The cross-promotion feed: any bytes from the network or "crosspromo.txt"
// either fail cleanly or read back to the same text, and no icon address
// yields a file name that could leave the icon folder.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/RoundTrip.h"
#include "platform/scene/Fields.h"
#include "platform/support/Log.h"
#include "promo/crosspromo/CrossPromoPersisterData.h"
#include "promo/crosspromo/IconFile.h"

namespace {
void CheckName(const std::string& img) {
    const auto name = CrossPromo::IconFile::FileName(img);
    if (!name) return;
    if (name->empty() || name->size() > CrossPromo::IconFile::kMaxNameLength || *name == "." || *name == "..")
        std::abort();
    for (const char c : *name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CrossPromo::CrossPromoPersisterData feed;
    if (!Platform::FromJsonText(text, feed)) return 0;
    Fuzz::RequireRoundTrip(feed);
    for (const auto& icon : feed.banners) CheckName(icon.img);
    for (const auto& icon : feed.popups) CheckName(icon.img);
    return 0;
}
