#pragma once
#include "pretend/IComponent.h"

namespace Pavrel::Pretend {

// An object that comes back after a destroyer has taken it away; the
// destruction controller drives the respawn.
class IRespawnable : public virtual IComponent {
public:
    // Set by the destruction controller while the respawn runs.
    virtual bool HasRespawned() const = 0;
    virtual void SetHasRespawned(bool hasRespawned) = 0;
    // Advances the respawn animation by one frame (dt in seconds); true while it
    // is still running, false once it has finished.
    virtual bool Respawn(float dt) = 0;
};

}  // namespace Pavrel::Pretend
