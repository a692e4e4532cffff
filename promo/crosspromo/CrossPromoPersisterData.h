#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "promo/crosspromo/IconData.h"

namespace CrossPromo {

// The feed as downloaded and as stored in "crosspromo.txt", keys in this order.
struct CrossPromoPersisterData {
    std::vector<IconData> banners;
    std::vector<IconData> popups;
    PLATFORM_FIELDS(CrossPromoPersisterData, banners, popups)
};

}  // namespace CrossPromo
