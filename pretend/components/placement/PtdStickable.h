#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"
#include "tween/CTweenMove.h"
#include "tween/Easing.h"

namespace Pavrel::Pretend {

// On a matching collision, slides the dropped object into the area it landed on
// with an OutQuad tween, makes it belong to that object and records the area
// under "collider_area" in the dropped object's saved data, so that it hangs
// there again after a reload.
class PtdStickable : public PtdComponentActive, public IUpdateableComponent {
public:
    static constexpr Tween::Easing m_moveEase = Tween::Easing::OutQuad;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // tested in order; the first that matches acts
    std::vector<StickableEv> m_stickEvs;
    PLATFORM_FIELDS_BASE(PtdStickable, PtdComponentActive, m_stickEvs)

private:
    void DoStick(const StickableEv& ev, PtdObject& parent, Platform::Node& parentArea, PtdObject& child,
                 const Platform::Node* childArea);

    std::unique_ptr<Tween::CTweenMove> m_tweenMove;
    // the object the running slide moves; in action until it ends
    Platform::Ref<PtdObject> m_sliding;
};

}  // namespace Pavrel::Pretend
