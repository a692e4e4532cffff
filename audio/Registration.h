#pragma once

namespace Pavrel::Audio {

// Registers AudioSystem, SfxManager, BgmManager, CSound and the platform's
// AudioSource so scene files can name them.
void RegisterBehaviours();

}  // namespace Pavrel::Audio
