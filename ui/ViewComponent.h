#pragma once
#include "platform/scene/Behaviour.h"
#include "ui/IViewComponent.h"

namespace Pavrel::UI {

// The behaviour form of a view component, so that scenes can list them.
class ViewComponent : public Platform::Behaviour, public IViewComponent {};

}  // namespace Pavrel::UI
