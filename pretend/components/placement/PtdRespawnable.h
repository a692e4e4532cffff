#pragma once
#include <memory>
#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/controllers/IRespawnable.h"
#include "tween/CTweenScale.h"

namespace Pavrel::Pretend {

// A destroyed object comes back at its home (or an authored place): it waits
// m_respawnTime at scale 0, then grows back with a bounce in a third of it.
// The destruction controller drives it.
class PtdRespawnable : public PtdComponentBase, public IRespawnable {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Back home, invisible, the growth started.
    void Reinit() override;
    bool HasRespawned() const override { return m_hasRespawned; }
    void SetHasRespawned(bool hasRespawned) override { m_hasRespawned = hasRespawned; }
    bool Respawn(float dt) override;

    // seconds before the object grows back
    float m_respawnTime = 0.0f;
    bool m_hasRespawnPos = false;
    Platform::Vec2 m_respawnPos{};
    bool m_hasRespawnTween = false;
    std::string m_respawnTweenId;
    PLATFORM_FIELDS(PtdRespawnable, m_respawnTime, m_hasRespawnPos, m_respawnPos, m_hasRespawnTween,
                    m_respawnTweenId)

private:
    std::unique_ptr<Tween::CTweenScale> m_tween;
    Platform::Vec2 m_originPos{};
    // degrees
    float m_originRotation = 0.0f;
    Platform::Ref<PtdObject> m_originParent;
    Platform::Ref<Platform::Node> m_originTrasformParent;
    bool m_hasRespawned = false;
};

}  // namespace Pavrel::Pretend
