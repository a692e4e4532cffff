#pragma once
#include <functional>

namespace Platform {
class Node;
}

namespace Pavrel::NodeExt {

// Visits a child and says whether to descend into it.
using ShouldRecursive = std::function<bool(Platform::Node&)>;

// Depth-first pre-order walk below `node`: each child is visited, and its own
// children are walked when the callback returns true for it.
void IterateChildren(Platform::Node& node, const ShouldRecursive& shouldRecursive);

}  // namespace Pavrel::NodeExt
