#pragma once

namespace Pavrel::Pretend {

// The tweens controller and the rotation mimic, for scene files.
void RegisterAnimationComponents();

}  // namespace Pavrel::Pretend
