#pragma once
#include <functional>
#include <string>

namespace Pavrel::Pretend {

// Whether the scene with this id may be opened.
using OpenSceneCondition = std::function<bool(const std::string& sceneId)>;

}  // namespace Pavrel::Pretend
