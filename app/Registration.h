#pragma once

namespace App {

// Registers the behaviour classes of every library, so scene files can name them.
void RegisterAllBehaviours();

}  // namespace App
