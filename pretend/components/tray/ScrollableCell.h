#pragma once
#include "platform/scene/Object.h"
#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {

class PtdScrollable;

// One object of a tray: forwards the object's swipes to the tray while the object
// still belongs where it started (same Parent), and stops once it has been taken
// out. The object's other swipe listeners (its drag) stay as they are.
class ScrollableCell {
public:
    ScrollableCell(PtdScrollable& container, PtdObject& ptdObject);
    ScrollableCell(const ScrollableCell&) = delete;
    ScrollableCell& operator=(const ScrollableCell&) = delete;

    // Forwards while the object's Parent is the one it started with (none equals none).
    void UpdateCell();
    void AddListeners();
    void RemoveListeners();

    bool IsForwarding() const { return m_isListenerAdded; }

private:
    PtdScrollable* m_container;
    Platform::Ref<PtdObject> m_object;
    Platform::Ref<PtdObject> m_parent;
    bool m_isListenerAdded = false;
};

}  // namespace Pavrel::Pretend
