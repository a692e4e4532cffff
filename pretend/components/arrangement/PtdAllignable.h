#pragma once
#include "platform/scene/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/components/arrangement/CAlligner.h"
#include "pretend/components/arrangement/ChildArrangement.h"

namespace Pavrel::Pretend {

// Lines the children of its node up in a row centred on the node, gliding each to
// its place; the row is rebuilt whenever the number of children changes.
class PtdAllignable : public PtdComponentBase, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    // seconds
    float m_duration = 0.1f;
    // canvas units between neighbours
    float m_spacing = 10.0f;
    PLATFORM_FIELDS_BASE(PtdAllignable, PtdComponentBase, m_duration, m_spacing)

private:
    ChildArrangement<CAlligner> m_arranger;
};

}  // namespace Pavrel::Pretend
