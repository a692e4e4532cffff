// PNG decoding: sprites, gallery pictures and promotion icons all come through it.
#include <cstdint>
#include <cstdlib>

#include "platform/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = Platform::DecodePng(data, size);
    if (image && image->rgba.size() != size_t(image->width) * size_t(image->height) * 4) std::abort();
    return 0;
}
