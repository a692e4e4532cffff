#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace Pavrel {

// A weak handle to a behaviour seen through one of its interfaces: reads as none
// once the behaviour has been destroyed, like Platform::Ref.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(Platform::Behaviour& behaviour, I& as) : m_life(&behaviour), m_ptr(&as) {}

    // The first behaviour on `node` that implements I; none when there is none.
    static InterfaceRef FirstOn(const Platform::Node& node) {
        for (const auto& b : node.Behaviours())
            if (I* as = dynamic_cast<I*>(b.get())) return InterfaceRef(*b, *as);
        return {};
    }

    I* Get() const { return m_life ? m_ptr : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Identity of the referenced object, alive or not.
    bool operator==(const InterfaceRef& o) const { return m_ptr == o.m_ptr; }

private:
    Platform::Ref<Platform::Behaviour> m_life;
    I* m_ptr = nullptr;
};

}  // namespace Pavrel
