#pragma once
#include <utility>

namespace Pavrel::Generic {

// An object whose payload can be traded with another's.
template <class T>
class ISwappable {
public:
    virtual ~ISwappable() = default;
    virtual T GetSwapData() const = 0;
    virtual void SetSwapData(T data) = 0;
};

template <class T>
class CSwapper {
public:
    // Exchanges the payloads of two different objects; one object with itself stays as it is.
    void SetSwap(ISwappable<T>& swapUnit1, ISwappable<T>& swapUnit2) const {
        if (&swapUnit1 == &swapUnit2) return;
        T first = swapUnit1.GetSwapData();
        swapUnit1.SetSwapData(swapUnit2.GetSwapData());
        swapUnit2.SetSwapData(std::move(first));
    }
};

}  // namespace Pavrel::Generic
