#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Where the player's own photos are kept; the game hands it pictures of the
// screen as Base64 PNG text and a file name, and hears nothing back.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    // The library of the running game; without one, a library that keeps nothing.
    static PhotoLibrary& Current();
    // None restores the default. The caller keeps ownership.
    static void SetCurrent(PhotoLibrary* library);

    // False (with an error line) for text that is not Base64 of a PNG and for a
    // file name that is not a plain "<name>.png"; false with a warning line while
    // the storage permission is not granted.
    virtual bool SaveScreenshot(std::string_view base64Png, const std::string& fileName) = 0;

    // A plain file name: no folder separators, not "." or "..", ending in ".png".
    static bool IsPlainPngName(std::string_view fileName);
    // PNG bytes whose signature and header are sound (sizes within the decoder's limit).
    static bool LooksLikePng(const std::vector<uint8_t>& bytes);

protected:
    // The PNG bytes of a picture that may be kept; none, with a line saying why, when
    // the permission is missing or the name or the picture is refused.
    static std::optional<std::vector<uint8_t>> CheckedPicture(std::string_view base64Png,
                                                              const std::string& fileName);
};

}  // namespace Platform
