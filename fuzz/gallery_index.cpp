// The gallery index: any bytes read as "ingamegallery.txt" either fail cleanly or
// read back to the same text, and no entry the gallery would delete names
// anything but a picture of its own folder.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/RoundTrip.h"
#include "gallery/InGameGalleryPersisterData.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/scene/Fields.h"
#include "platform/support/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Pavrel::InGameGallery::InGameGalleryPersisterData index;
    if (!Platform::FromJsonText(text, index)) return 0;
    Fuzz::RequireRoundTrip(index);
    for (const auto& image : index.m_galleryImageData) {
        const std::string& name = image.m_fileName;
        if (!Platform::PhotoLibrary::IsPlainPngName(name)) continue;
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
            name == ".." || !name.ends_with(".png"))
            std::abort();
    }
    return 0;
}
