#pragma once
#include "pretend/IComponent.h"
#include "util/Box.h"

namespace Platform {
class Rect;
}

namespace Pavrel::Pretend {

// An object that can fall; the ground controller decides when it moves.
class IGravityable : public virtual IComponent {
public:
    // The rect that falls; none once the owner is gone.
    virtual Platform::Rect* GroundedArea() const = 0;
    // The part of the object that must touch a ground, in root coordinates.
    virtual Box GroundBound() const = 0;
    // Falling or landing; clearing it also ends any landing state.
    virtual bool ShouldFall() const = 0;
    virtual void SetShouldFall(bool shouldFall) = 0;
    // A ground has been touched; setting it may start a bounce or settle.
    virtual bool BeganLanded() const = 0;
    virtual void SetBeganLanded(bool beganLanded) = 0;
    // Moves the object down by one frame of fall; dt in seconds.
    virtual void OnFalling(float dt) = 0;
    // Advances the landing by one frame; true when the object has come to rest.
    virtual bool HasGrounded(float dt) = 0;
};

}  // namespace Pavrel::Pretend
