/*
 * Switches on the node's shape mask, creating one only when none exists.
 */
#include "ui/UIMask.h"

#include "platform/scene/Node.h"

namespace Pavrel::UI {

void UIMask::Start() {
    Platform::Node& node = GetNode();
    if (!node.shapeMask) node.shapeMask.emplace();
    node.shapeMask->enabled = true;
}

}  // namespace Pavrel::UI
