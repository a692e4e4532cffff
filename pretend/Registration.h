#pragma once

namespace Pavrel::Pretend {

// Registers the pretend behaviours (GamePersisters, PtdPersister) so scene files
// can name them.
void RegisterBehaviours();

}  // namespace Pavrel::Pretend
