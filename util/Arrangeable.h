#pragma once
#include <vector>

#include "platform/support/Math.h"

namespace Platform {
class Rect;
}

namespace Pavrel::Generic {

// A member of a row that makes room for a dragged member.
class IArrangeable {
public:
    virtual ~IArrangeable() = default;
    // the member's slot
    virtual int GetArrangeIndex() const = 0;
    virtual void SetArrangeIndex(int index) = 0;
    // the member is gliding to its slot
    virtual bool GetIsArranging() const = 0;
    virtual void SetIsArranging(bool arranging) = 0;
    virtual Platform::Rect& ArrangeTransform() = 0;
    // glide progress
    virtual float GetDeltaArrange() const = 0;
    virtual void SetDeltaArrange(float delta) = 0;
};

// A row of rects laid out left to right by slot.
class CArrangeable {
public:
    explicit CArrangeable(std::vector<IArrangeable*> units);

    // Glides the arranging members towards their slots (half a second for most of the way).
    void UpdateArrangeable(float dt);
    // A moved member trades slots with a neighbour it has passed.
    void OnArrangeStart(IArrangeable& unit);
    // The member glides back into its slot.
    void OnArrangeEnd(IArrangeable& unit) { unit.SetIsArranging(true); }

private:
    Platform::Vec2 GetToPos(int idx) const;
    IArrangeable* AtSlot(int slot) const;

    std::vector<IArrangeable*> m_arrangeUnits;
    Platform::Vec2 m_anchorPos{};
};

}  // namespace Pavrel::Generic
