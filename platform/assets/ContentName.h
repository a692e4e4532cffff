#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A sprite or sound name in its one normal spelling ("menu/./background" and
// "menu//background" are "menu/background"), so that each file is cached once;
// none for a name that could reach outside its content folder (absolute, "..",
// empty, or holding a NUL).
std::optional<std::string> NormalContentName(std::string_view name);

}  // namespace Platform
