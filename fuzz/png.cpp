// PNG decoding: sprites, gallery pictures and promotion icons all come through
// it, whole or band by band straight into a texture.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/formats/Png.h"
#include "platform/formats/PngReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = Platform::DecodePng(data, size);
    if (image && image->rgba.size() != size_t(image->width) * size_t(image->height) * 4) std::abort();
    std::string error;
    const auto reader = Platform::PngReader::Open(data, size, Platform::kPngMaxSide, error);
    if (!reader) return 0;
    std::vector<uint8_t> band(size_t(reader->Width()) * 4 * 3);
    while (reader->RowsLeft() > 0)
        if (!reader->ReadRows(band.data(), reader->RowsLeft() < 3 ? reader->RowsLeft() : 3, error)) break;
    return 0;
}
