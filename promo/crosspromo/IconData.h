#pragma once
#include <string>

#include "platform/scene/Fields.h"

namespace CrossPromo {

// One advertised app: its icon picture and the link opened when it is pressed.
struct IconData {
    // address of the icon picture
    std::string img;
    // address opened when the icon is pressed
    std::string url;

    // Ordinal comparison of both addresses.
    bool operator==(const IconData&) const = default;
    PLATFORM_FIELDS(IconData, img, url)
};

}  // namespace CrossPromo
