#pragma once
#include "pretend/IComponent.h"

namespace Platform {
class Rect;
}

namespace Pavrel::Pretend {

// An object kept in depth order by the layer controller: the lower it stands,
// the further in front it is drawn.
class ILayerable : public virtual IComponent {
public:
    // The area whose bottom is the object's foot; none before start.
    virtual Platform::Rect* LayerArea() const = 0;
    // The depth key: the smaller, the further in front.
    virtual float Pivot() const = 0;
    // Brings the object's rect forward in drawing order.
    virtual void SortLayer() = 0;
};

}  // namespace Pavrel::Pretend
