#pragma once
#include <string_view>

namespace Platform {
class Behaviour;
}

namespace Pavrel::Pretend {

// One error line about a value authored on `comp`, in the form of the scene
// loader's: "<scene>: <node path>: <field>: <what>". The component then leaves
// that item out and the scene plays on.
void AuthoredFault(const Platform::Behaviour& comp, std::string_view field, std::string_view what);

}  // namespace Pavrel::Pretend
