#pragma once
#include <string>

namespace Platform {
class Engine;
}

namespace App {

// The live node tree as JSON, for scene authors: each node's path, active flag,
// rect values, image sprite and colour, and text.
std::string DumpTree(const Platform::Engine& engine);

}  // namespace App
