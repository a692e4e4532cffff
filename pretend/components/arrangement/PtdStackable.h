#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/components/arrangement/CStacker.h"
#include "pretend/components/arrangement/ChildArrangement.h"
#include "ui/SwipeEventData.h"

namespace Pavrel::Pretend {

// Stacks the children of its node along an axis from a start point, gliding each
// to its place; the stack is rebuilt whenever the number of children changes.
class PtdStackable : public PtdComponentBase, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    // +1 or -1: the way the stack grows
    int32_t m_direction = 1;
    // added after each item; negative values overlap items
    float m_spacing = 0.0f;
    // the anchored position of the first item
    Platform::Vec2 m_startPos{};
    // seconds
    float m_duration = 0.0f;
    PLATFORM_FIELDS_BASE(PtdStackable, PtdComponentBase, m_axis, m_direction, m_spacing, m_startPos,
                         m_duration)

private:
    ChildArrangement<CStacker> m_stacker;
};

}  // namespace Pavrel::Pretend
