#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/effects/PtdParticleController.h"
#include "pretend/components/placement/ClonePool.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

class PtdTapCloneable;

// An event selects a sprite; then each tap on one of the group's target areas
// puts a copy of the template at the tapped point. In automatic mode the
// selection itself places one at a random point of the next target in turn.
class PtdTapCloneableCore : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // pos: a screen point, or with isAutoPlace a point of `area`
    void ClonedOnTarget(Platform::Node& area, Platform::Vec2 pos, bool isAutoPlace = false);

    std::vector<Platform::Ref<PtdTapCloneable>> m_tapCloneable;
    bool m_isAutoPlacement = false;
    Platform::Ref<Platform::Node> m_reference;
    std::vector<std::string> m_spriteFolders;
    int32_t m_maxCount = 0;
    // its area follows each copy placed, so the effect plays there; may be none
    Platform::Ref<PtdParticleController> m_particleController;
    std::vector<CloneableEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;
    BaseSenderEv m_spriteSelectedEv;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;
    // sent when the last pool image has been placed
    BaseSenderEv m_allReleasedEv;
    PLATFORM_FIELDS_BASE(PtdTapCloneableCore, PtdComponentActive, m_tapCloneable, m_isAutoPlacement,
                         m_reference, m_spriteFolders, m_maxCount, m_particleController, m_cloneEvs,
                         m_undoEvs, m_spriteSelectedEv, m_hasClonedEv, m_clonedEv, m_hasUndoneEv, m_undoneEv,
                         m_allReleasedEv)

private:
    void AutoPlacement();
    // A whole number strictly inside (-size / 2, size / 2).
    float RandomPos(float size);

    ClonePool m_pool;
    bool m_ready = false;
    Platform::SpritePtr m_selectedSprite;
    float m_selectedMaxSize = 0.0f;
    float m_nativeSizeRatio = 0.0f;
    int32_t m_activeIndexPlacement = 0;
    std::mt19937 m_rand;
};

}  // namespace Pavrel::Pretend
