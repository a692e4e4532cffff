#pragma once

namespace Pavrel::Pretend {

// The components that play and stop sounds on events, for scene files.
void RegisterSoundComponents();

}  // namespace Pavrel::Pretend
