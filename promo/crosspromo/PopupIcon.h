#pragma once
#include "promo/crosspromo/CrossPromoIcon.h"

namespace CrossPromo {

// The pop-up's single icon.
class PopupIcon : public CrossPromoIcon {
public:
    PLATFORM_FIELDS_INHERIT(CrossPromoIcon)
};

}  // namespace CrossPromo
