/*
 * Guards and maintains the observer set that broadcasts walk; a null observer never enters it.
 */
#include "core/CMessenger.h"

namespace Pavrel::Generic {

void CMessenger::AddObserver(IObserver<>* observer) {
    if (observer) m_observers.Add(observer);
}

bool CMessenger::RemoveObserver(IObserver<>* observer) { return m_observers.Remove(observer); }

}  // namespace Pavrel::Generic
