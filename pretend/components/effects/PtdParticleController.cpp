/*
 * Builds a set of particles from one template node, starts them on an event and counts them out
 * again. InitComponent checks the authored fields before it touches the template, then gives the
 * particles their behaviour, sprite and first reset. After a start event UpdateComponent drives
 * them; they read the loop flag and ranges from here and report their end through OnParticleStop.
 * The last report switches the effect off until the next start. SetImage works on whatever node
 * m_image points to, so callers set it first and clear it afterwards.
 */
#include "pretend/components/effects/PtdParticleController.h"

#include <string>

#include "platform/Engine.h"
#include "platform/support/Log.h"
#include "pretend/components/effects/ParticleRandom.h"
#include "pretend/components/effects/PtdConfetti.h"
#include "pretend/components/effects/PtdDust.h"
#include "pretend/components/effects/PtdParticle.h"
#include "pretend/components/effects/PtdSplash.h"
#include "pretend/components/effects/PtdSpread.h"
#include "pretend/components/effects/PtdTwinkle.h"
#include "pretend/events/EventMatch.h"
#include "util/MathExtensions.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

namespace {
// The engine's colour equality: squared RGBA distance below 1e-10.
bool IsOpaqueWhite(Platform::Color c) {
    // A single channel at 254/255 already gives about 1.5e-5, far above the limit, so such a
    // colour counts as a tint.
    const float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a - 1.0f;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

void PtdParticleController::InitComponent(Core::ISceneStarter& sceneStarter,
                                          IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rand = MathExtensions::GetRandom();
    if (!m_area) m_area = Platform::Ref<Platform::Node>(&GetNode());
    m_totalColor = m_colors.empty() ? -1 : int32_t(m_colors.size());
    m_particles.clear();
    m_totalDone = 0;
    m_isAnimated = false;
    // When the check fails m_particles stays empty, and a later start event is accepted without
    // effect.
    if (CheckAuthoring()) {
        Platform::Node& original = *m_template;
        Platform::Rect& area = m_area->GetRect();
        m_particles.reserve(size_t(m_total));
        for (int32_t i = 0; i < m_total; ++i) {
            PtdParticle* particle = nullptr;
            Platform::Node* node = &original;
            if (i == 0) {
                // The template becomes particle 0 and gets its behaviour before the first copy is
                // made, so the copies carry one too and back() below has something to return.
                particle = PrepareTemplate(original);
            } else {
                node = Platform::Engine::Current().Instantiate(original, &GetNode());
                // the scene is full: the effect plays with the particles made so far
                if (!node) break;
                particle = node->GetBehaviours<PtdParticle>().back();
            }
            node->SetName("particle" + std::to_string(i));
            node->SetParent(&GetNode(), false);
            m_image = node;
            node->image->catchesPointer = false;
            SetImage(0, int32_t(m_sprites.size()));
            particle->InitParticle(*this, area);
            m_particles.emplace_back(particle);
        }
        m_image = nullptr;
    }
    // Keeps the authored loop setting, since a stop event clears m_isLoop and the next start has
    // to bring it back.
    m_isRestartLoop = m_isLoop;
    GetNode().SetActive(false);
}

bool PtdParticleController::CheckAuthoring() const {
    const std::string where = "particle controller " + GetNode().Path() + ": ";
    auto fault = [&where](const std::string& field, const std::string& what) {
        Platform::Log::Error(where + field + ": " + what + "; the effect does nothing");
        return false;
    };
    if (!m_template) return fault("m_template", "no particle template");
    // The template is moved under the controller's node, which would make a cycle if it were that
    // node or one of its ancestors.
    if (m_template.Get() == &GetNode() || m_template->IsAncestorOf(GetNode()))
        return fault("m_template", m_template->Path() + " holds the controller itself");
    if (!m_template->image) return fault("m_template", m_template->Path() + " has no image");
    if (m_sprites.empty()) return fault("m_sprites", "no sprites");
    for (size_t i = 0; i < m_sprites.size(); ++i)
        if (!m_sprites[i]) return fault("m_sprites", "entry " + std::to_string(i) + " names no sprite");
    // Also keeps the size_t cast and the reserve in InitComponent within bounds.
    if (m_total <= 0 || m_total > kMaxTotal)
        return fault("m_total", std::to_string(m_total) + " is outside 1.." + std::to_string(kMaxTotal));
    // Written as a negated >= so that a height that is not a number is refused as well.
    if (m_type == ParticleType::Confetti && !(m_area->GetRect().Size().y >= float(PtdConfetti::kMargin)))
        return fault("m_area", "confetti needs an area at least " + std::to_string(PtdConfetti::kMargin) +
                                   " units tall, " + m_area->Path() + " is not");
    const int32_t last = int32_t(m_sprites.size()) - 1;
    for (size_t i = 0; i < m_limitSpriteSelectionEvs.size(); ++i) {
        const LimitSpriteSelectionEv& limit = m_limitSpriteSelectionEvs[i];
        // Both ends are inclusive: with five sprites 0..4 and 2..2 pass, while 3..5 and 4..2 are
        // refused.
        if (limit.m_limitStart < 0 || limit.m_limitEnd > last || limit.m_limitStart > limit.m_limitEnd)
            return fault("m_limitSpriteSelectionEvs[" + std::to_string(i) + "]",
                         std::to_string(limit.m_limitStart) + ".." + std::to_string(limit.m_limitEnd) +
                             " is not inside the sprites 0.." + std::to_string(last));
    }
    // Relies on the enum order: the types from FallenLeaf on are those without a case in
    // PrepareTemplate, whose default calls back() and needs a list that is not empty.
    if (m_type >= ParticleType::FallenLeaf && m_template->GetBehaviours<PtdParticle>().empty())
        return fault("m_template",
                     "a particle type without motion of its own needs a template that carries one");
    return true;
}

PtdParticle* PtdParticleController::PrepareTemplate(Platform::Node& node) const {
    switch (m_type) {
        case ParticleType::Confetti:
            return &node.AddBehaviour<PtdConfetti>();
        case ParticleType::Dust:
            return &node.AddBehaviour<PtdDust>();
        case ParticleType::Splash:
            return &node.AddBehaviour<PtdSplash>();
        case ParticleType::Spread:
            return &node.AddBehaviour<PtdSpread>();
        case ParticleType::Twinkle:
            return &node.AddBehaviour<PtdTwinkle>();
        default:
            return node.GetBehaviours<PtdParticle>().back();
    }
}

// Picks a sprite index from min up to but not including max. The caller must pass a range that is
// not empty and lies inside m_sprites, as the index is used unchecked.
void PtdParticleController::SetImage(int32_t min, int32_t max) {
    const int32_t index = ParticleRandom::Range(m_rand, min, max);
    Platform::Image& image = *m_image->image;
    image.sprite = m_sprites[size_t(index)];
    Platform::Vec2 size = image.NaturalSize();
    // A ratio of 0.5 turns 200 by 100 into 100 by 50; zero or less keeps the natural size.
    if (m_nativeSizeRatio > 0.0f) size = size * m_nativeSizeRatio;
    RectExtensions::SetSize(m_image->GetRect(), size);
    // Colours pair with sprites by index and the list may be shorter: with three colours and five
    // sprites, indices 3 and 4 leave the image's colour as it is, and so does an opaque white
    // entry.
    if (m_totalColor >= 0 && index < m_totalColor && !IsOpaqueWhite(m_colors[size_t(index)]))
        image.color = m_colors[size_t(index)];
}

bool PtdParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Start is tested before stop and stop before the sprite limits, so an event that matches
    // several acts as the first of them.
    if (m_onStartParticleEv.Matches(ev, scope, false)) {
        if (m_particles.empty()) return true;
        // A start during a running effect is swallowed unless m_isResetOnStart is set; then
        // ParticlesDone clears the count first, so that ends reported earlier do not count towards
        // the new run.
        if (m_isAnimated && !m_isResetOnStart) return true;
        if (m_isAnimated) ParticlesDone();
        m_isLoop = m_isRestartLoop;
        OnParticleStart();
        return true;
    }
    if (m_onStopParticleEv.Matches(ev, scope, false)) {
        // Nothing is cut off here: a particle finishes its current cycle, finds the flag cleared
        // at the end of its fade out and reports itself done.
        m_isLoop = false;
        return true;
    }
    const LimitSpriteSelectionEv* limit = FirstMatching(m_limitSpriteSelectionEvs, ev, scope);
    if (!limit) return false;
    for (const Platform::Ref<PtdParticle>& particle : m_particles) {
        if (!particle) continue;
        m_image = &particle->GetNode();
        // SetImage excludes its upper bound, so a limit of 2..4 is passed as 2 and 5 and draws 2,
        // 3 or 4.
        SetImage(limit->m_limitStart, limit->m_limitEnd + 1);
    }
    m_image = nullptr;
    return true;
}

void PtdParticleController::OnParticleStart() {
    GetNode().SetActive(true);
    m_isAnimated = true;
    for (const Platform::Ref<PtdParticle>& particle : m_particles)
        if (particle) particle->OnInitTimerShow();
}

void PtdParticleController::OnParticleStop() {
    // every particle made: m_total unless the scene could hold no more
    if (++m_totalDone >= int32_t(m_particles.size())) ParticlesDone();
}

void PtdParticleController::ParticlesDone() {
    Platform::Log::Info("PARTICLE DONE");
    m_isAnimated = false;
    m_totalDone = 0;
    GetNode().SetActive(false);
}

void PtdParticleController::UpdateComponent(float dt) {
    if (!IsActive() || !m_isAnimated) return;
    // The last particle to finish can reach ParticlesDone from inside this loop; that leaves
    // m_particles unchanged, so the iteration can go on.
    for (const Platform::Ref<PtdParticle>& particle : m_particles)
        if (particle) particle->UpdateParticle(dt);
}

}  // namespace Pavrel::Pretend
