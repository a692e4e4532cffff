#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/effects/ParticleType.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Pretend {

class PtdParticle;

// Plays a sprite-particle effect when its start event arrives. The particles
// are the authored template and clones of it, made once at start and reused by
// every run, loop and restart; the controller's node is hidden while idle.
class PtdParticleController : public PtdComponentActive, public IUpdateableComponent {
public:
    // the most particles one controller makes
    static constexpr int32_t kMaxTotal = 4096;

    // A range of integers [min, max); both bounds 0 stand for the particle
    // type's own default.
    struct ParticleRangeCustomization {
        ParticleRangeCustomization() = default;
        ParticleRangeCustomization(int32_t minRange, int32_t maxRange) : min(minRange), max(maxRange) {}
        bool IsDefault() const { return min == 0 && max == 0; }
        int32_t min = 0;
        int32_t max = 0;
        PLATFORM_FIELDS(ParticleRangeCustomization, min, max)
    };

    // Gives every particle a new sprite from the inclusive index range.
    struct LimitSpriteSelectionEv : BaseReceiverEv {
        int32_t m_limitStart = 0;
        int32_t m_limitEnd = 0;
        PLATFORM_FIELDS_BASE(LimitSpriteSelectionEv, BaseReceiverEv, m_limitStart, m_limitEnd)
    };

    // Makes the particles and hides the controller's node. Faulty authored data
    // is one error line, and the effect then does nothing.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // Shows the node and starts every particle's show delay.
    void OnParticleStart();
    // One particle has finished; the effect ends when all have.
    void OnParticleStop();
    // Logs "PARTICLE DONE" and hides the node; the particles keep their own state.
    void ParticlesDone();
    const std::vector<Platform::Ref<PtdParticle>>& GetParticles() const { return m_particles; }

    ParticleType m_type = ParticleType::Confetti;
    // index i pairs with colour i
    std::vector<Platform::SpritePtr> m_sprites;
    // may be empty; an opaque white entry keeps the image's own colour
    std::vector<Platform::Color> m_colors;
    // a node with an image: particle 0, and the original of the others
    Platform::Ref<Platform::Node> m_template;
    BaseReceiverEv m_onStartParticleEv;
    // lets a looping effect run out
    BaseReceiverEv m_onStopParticleEv;
    std::vector<LimitSpriteSelectionEv> m_limitSpriteSelectionEvs;
    // the extent the particles use; the controller's own rect when not authored
    Platform::Ref<Platform::Node> m_area;
    // particles start a new cycle after each one
    bool m_isLoop = false;
    // a start event during a running effect restarts it
    bool m_isResetOnStart = false;
    int32_t m_total = 0;
    // > 0: each particle's native sprite size is multiplied by it
    float m_nativeSizeRatio = 0.0f;
    // hundredths of a second
    ParticleRangeCustomization m_showDelay;
    ParticleRangeCustomization m_speedXRange;
    ParticleRangeCustomization m_speedYRange;
    PLATFORM_FIELDS_BASE(PtdParticleController, PtdComponentActive, m_type, m_sprites, m_colors, m_template,
                         m_onStartParticleEv, m_onStopParticleEv, m_limitSpriteSelectionEvs, m_area, m_isLoop,
                         m_isResetOnStart, m_total, m_nativeSizeRatio, m_showDelay, m_speedXRange,
                         m_speedYRange)

private:
    // One error line for the first fault of the authored data; false then.
    bool CheckAuthoring() const;
    // The particle behaviour of m_type on the template, added when the type has
    // one; none when the template carries none.
    PtdParticle* PrepareTemplate(Platform::Node& node) const;
    // A random sprite of [min, max) for m_image, sized and tinted.
    void SetImage(int32_t min, int32_t max);

    // particles finished in the current run
    int32_t m_totalDone = 0;
    std::vector<Platform::Ref<PtdParticle>> m_particles;
    std::mt19937 m_rand;
    bool m_isAnimated = false;
    bool m_isRestartLoop = false;
    int32_t m_totalColor = -1;
    Platform::Node* m_image = nullptr;
};

}  // namespace Pavrel::Pretend
