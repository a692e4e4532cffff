#pragma once
#include <string>

#include "ui/ViewState.h"

namespace Pavrel::UI {

class IView;
class IViewListener;

class IViewManager {
public:
    virtual ~IViewManager() = default;
    // A show or hide transition is playing.
    virtual bool IsTransitioning() const = 0;
    virtual void AddView(IView& view, bool isDefault) = 0;
    // A listener is held once.
    virtual void AddViewListener(IViewListener& listener) = 0;
    // flag true shows the view, false hides it; false when refused.
    virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
    // Tells every listener, in registration order.
    virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
    // dt in seconds; advances the transitions.
    virtual void UpdateViewManager(float dt) = 0;
};

}  // namespace Pavrel::UI
