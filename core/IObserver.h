#pragma once

namespace Pavrel::Generic {

// IObserver<> is the marker for anything a messenger can hold; IObserver<T>
// observes messages of type T. One object may observe several types: the marker
// is a virtual base, so such an object is still a single IObserver<>.
template <class T = void>
class IObserver;

template <>
class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

template <class T>
class IObserver : public virtual IObserver<void> {
public:
    virtual void ReceiveMessage(const T& ev) = 0;
};

}  // namespace Pavrel::Generic
