/*
 * Turns a checked picture into a browser download: a JavaScript function wraps the bytes in a blob
 * and clicks a temporary link to it. The bytes are only borrowed for the call, since slice copies
 * them out of the heap before the vector is destroyed.
 */
#include "platform/device/WebPhotoLibrary.h"

#include <emscripten.h>

#include "platform/support/Log.h"

// clang-format off
EM_JS(void, pavrel_download_png, (const char* name, const uint8_t* bytes, size_t size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'image/png'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
});
// clang-format on

namespace Platform {

bool WebPhotoLibrary::SaveScreenshot(std::string_view base64Png, const std::string& fileName) {
    const auto bytes = CheckedPicture(base64Png, fileName);
    if (!bytes) return false;
    Log::Info("saving a picture as the download " + fileName);
    pavrel_download_png(fileName.c_str(), bytes->data(), bytes->size());
    return true;
}

}  // namespace Platform
