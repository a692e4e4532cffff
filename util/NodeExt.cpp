#include "util/NodeExt.h"

#include "platform/scene/Node.h"

namespace Pavrel::NodeExt {

void IterateChildren(Platform::Node& node, const ShouldRecursive& shouldRecursive) {
    // by index: a visitor may add children
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Platform::Node& child = *node.Child(i);
        if (shouldRecursive(child)) IterateChildren(child, shouldRecursive);
    }
}

}  // namespace Pavrel::NodeExt
