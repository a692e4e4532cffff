#pragma once
#include "core/IObserver.h"
#include "core/OrderedSet.h"

namespace Pavrel::Generic {

// Delivers messages to registered observers in registration order. Observers are
// held by plain pointer: an observer removes itself before it goes.
class CMessenger {
public:
    // Ignored when the observer is already registered (or none).
    void AddObserver(IObserver<>* observer);
    // True when the observer was registered.
    bool RemoveObserver(IObserver<>* observer);
    void Clear() { m_observers.Clear(); }

    // ReceiveMessage(msg) on every observer of T, in registration order; the others
    // are skipped. The set must not change meanwhile; walking by index keeps a
    // change from breaking the walk.
    template <class T>
    void BroadcastMessage(const T& msg) const {
        for (size_t i = 0; i < m_observers.Size(); ++i)
            if (auto* observer = dynamic_cast<IObserver<T>*>(m_observers[i])) observer->ReceiveMessage(msg);
    }

private:
    OrderedSet<IObserver<>*> m_observers;
};

}  // namespace Pavrel::Generic
