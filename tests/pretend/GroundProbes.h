#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/controllers/IGravityable.h"
#include "pretend/controllers/IGroundable.h"
#include "pretend/controllers/IRespawnable.h"

// Stand-ins for the gravity, ground and respawn components, as simple as the
// controllers allow. They note their calls in PretendTesting::Calls() as
// "<object id>.<call>".
namespace PretendTesting {

// Falls m_fallStep units per frame; comes to rest after m_landingTicks landing frames.
class ProbeGravity : public Pavrel::Pretend::PtdComponentBase, public Pavrel::Pretend::IGravityable {
public:
    Platform::Rect* GroundedArea() const override;
    // the owner's rect against the root
    Pavrel::Box GroundBound() const override;
    bool ShouldFall() const override { return m_shouldFall; }
    void SetShouldFall(bool shouldFall) override;
    bool BeganLanded() const override { return m_beganLanded; }
    void SetBeganLanded(bool beganLanded) override;
    void OnFalling(float dt) override;
    bool HasGrounded(float dt) override;

    float m_fallStep = 10.0f;
    int32_t m_landingTicks = 1;
    PLATFORM_FIELDS_BASE(ProbeGravity, Pavrel::Pretend::PtdComponentBase, m_fallStep, m_landingTicks)

private:
    std::string Label() const;

    bool m_shouldFall = false;
    bool m_beganLanded = false;
    int32_t m_landed = 0;
};

// A ground: touched when its area's root rectangle meets the falling bound.
class ProbeGround : public Pavrel::Pretend::PtdComponentBase, public Pavrel::Pretend::IGroundable {
public:
    bool IsGrounded(Pavrel::Pretend::IGravityable& gravityable) override;

    Platform::Ref<Platform::Node> m_groundArea;
    PLATFORM_FIELDS_BASE(ProbeGround, Pavrel::Pretend::PtdComponentBase, m_groundArea)
};

// Its respawn animation lasts m_frames frames after the reset.
class ProbeRespawn : public Pavrel::Pretend::PtdComponentBase, public Pavrel::Pretend::IRespawnable {
public:
    void Reinit() override;
    bool HasRespawned() const override { return m_hasRespawned; }
    void SetHasRespawned(bool hasRespawned) override { m_hasRespawned = hasRespawned; }
    bool Respawn(float dt) override;

    int32_t m_frames = 2;
    PLATFORM_FIELDS_BASE(ProbeRespawn, Pavrel::Pretend::PtdComponentBase, m_frames)

private:
    bool m_hasRespawned = false;
    int32_t m_left = 0;
};

// Notes its Reinit, as every other component of a respawning object gets it.
class ProbeReinit : public Pavrel::Pretend::PtdComponentBase {
public:
    void Reinit() override;
    PLATFORM_NO_FIELDS()
};

// The object probes and the ones above.
void RegisterGroundProbes();

}  // namespace PretendTesting
