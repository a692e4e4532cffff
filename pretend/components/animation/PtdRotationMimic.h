#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"

namespace Pavrel::Pretend {

// Keeps its node turned exactly like another node, every frame, switched on or off.
class PtdRotationMimic : public PtdComponentActive, public IUpdateableComponent {
public:
    // The base step, then the first turn.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    Platform::Ref<Platform::Node> m_mimicTarget;
    PLATFORM_FIELDS_BASE(PtdRotationMimic, PtdComponentActive, m_mimicTarget)

private:
    void Mimic();
};

}  // namespace Pavrel::Pretend
