#pragma once
#include <memory>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/components/touch/PtdDraggable.h"
#include "tween/CTweenMove.h"

namespace Pavrel::Pretend {

// At the release, tests one drop target: a hit sends the success event (and
// optionally returns home), a miss sends the fail event and, unless
// m_snapBackDuration is -1 or less, re-hangs the object at home and glides it there.
class PtdDragDrop : public PtdDraggable, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    Platform::Ref<Platform::Node> m_dropTarget;
    // seconds of the return; -1 or less: a failed drop stays where it was released
    float m_snapBackDuration = 0.0f;
    bool m_hasSuccessDropEv = false;
    BaseSenderEv m_successDropEv;
    bool m_hasFailDropEv = false;
    BaseSenderEv m_failedDropEv;
    bool m_snapBackOnSuccess = false;
    PLATFORM_FIELDS_BASE(PtdDragDrop, PtdDraggable, m_dropTarget, m_snapBackDuration, m_hasSuccessDropEv,
                         m_successDropEv, m_hasFailDropEv, m_failedDropEv, m_snapBackOnSuccess)

protected:
    void OnEndSwipe(const UI::SwipeEventData& ev) override;
    bool CheckAuthoring() override;

private:
    void ReturnHome();

    Platform::Ref<PtdObject> m_originParent;
    Platform::Vec2 m_originPos{};
    std::unique_ptr<Tween::CTweenMove> m_snapBackTween;
};

}  // namespace Pavrel::Pretend
