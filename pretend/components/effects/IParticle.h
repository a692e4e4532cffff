#pragma once

namespace Platform {
class Rect;
}

namespace Pavrel::Pretend {

class PtdParticleController;

// One particle of a particle controller: waits out its show delay, shows, moves,
// hides, then waits again (looping) or reports itself done.
class IParticle {
public:
    virtual ~IParticle() = default;
    virtual void InitParticle(PtdParticleController& controller, Platform::Rect& area) = 0;
    // dt in seconds
    virtual void UpdateParticle(float dt) = 0;
    virtual void ResetParticle() = 0;
    virtual void OnInitTimerShow() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

}  // namespace Pavrel::Pretend
