#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentActive.h"

namespace Pavrel::Pretend {

class PtdTapCloneableCore;

// A target area of a tap-clone group: a tap puts a copy of the group's selected
// sprite at the tapped point.
class PtdTapCloneable : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    void InitController(PtdTapCloneableCore& controller) { m_controller = &controller; }
    Platform::Node* GetClonedArea() const { return m_clonedArea.Get(); }
    Platform::Node& GetRect() const { return GetNode(); }

    // where tapped copies go; its own rect when not set
    Platform::Ref<Platform::Node> m_clonedArea;
    PLATFORM_FIELDS_BASE(PtdTapCloneable, PtdComponentActive, m_clonedArea)

private:
    void OnTap(Platform::Vec2 pos);

    Platform::Ref<PtdTapCloneableCore> m_controller;
};

}  // namespace Pavrel::Pretend
