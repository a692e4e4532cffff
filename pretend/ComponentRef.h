#pragma once
#include "core/InterfaceRef.h"
#include "platform/scene/Behaviour.h"
#include "pretend/IComponent.h"

namespace Pavrel::Pretend {

// A weak handle to `comp` seen as an I: none when it is not an I (or not a
// behaviour), and none again once the component has been destroyed. The
// component controllers keep what they retain this way.
template <class I>
InterfaceRef<I> ComponentRef(IComponent& comp) {
    I* as = dynamic_cast<I*>(&comp);
    auto* behaviour = dynamic_cast<Platform::Behaviour*>(&comp);
    if (!as || !behaviour) return {};
    return InterfaceRef<I>(*behaviour, *as);
}

}  // namespace Pavrel::Pretend
