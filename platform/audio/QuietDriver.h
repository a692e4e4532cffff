#pragma once

namespace Platform {

// Keeps the sound driver's own error printing out of the game's output, so that
// a missing device shows as the one warning line. Before SDL opens its audio.
void QuietSoundDriver();

}  // namespace Platform
