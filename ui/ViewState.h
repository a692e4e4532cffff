/*
 * Stages of showing and hiding a view, with their names listed in value order.
 */
#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::UI {

enum class ViewState : int32_t { WillAppear = 0, DidAppear = 1, WillDisappear = 2, DidDisappear = 3 };
PLATFORM_ENUM_NAMES(ViewState, "WillAppear", "DidAppear", "WillDisappear", "DidDisappear")

}  // namespace Pavrel::UI
