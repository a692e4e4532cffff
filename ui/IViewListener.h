/*
 * Lets an object hear when a view starts and finishes appearing or disappearing.
 */
#pragma once
#include <string>

#include "ui/ViewState.h"

namespace Pavrel::UI {

class IViewListener {
public:
    virtual ~IViewListener() = default;
    virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

}  // namespace Pavrel::UI
