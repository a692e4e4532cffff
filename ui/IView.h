#pragma once
#include <vector>

#include "tween/ITween.h"
#include "ui/ViewData.h"

namespace Pavrel::UI {

// A full-screen panel that a view manager shows and hides.
class IView {
public:
    virtual ~IView() = default;
    virtual const UI::ViewData& ViewData() const = 0;
    virtual const std::vector<Tween::ITween*>& Tweens() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Pavrel::UI
