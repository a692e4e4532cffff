#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/controllers/IGroundable.h"

namespace Pavrel::Pretend {

// A ground that falling objects land on.
class PtdGroundable : public PtdComponentBase, public IGroundable {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The ground's root rect meets the falling object's bound.
    bool IsGrounded(IGravityable& gravityable) override;

    Platform::Ref<Platform::Node> m_groundArea;
    PLATFORM_FIELDS(PtdGroundable, m_groundArea)
};

}  // namespace Pavrel::Pretend
