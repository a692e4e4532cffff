/*
 * Flies a particle from the centre to a random target and hides it on arrival. ResetParticle draws
 * target, scale and rotation, and InitTween restarts the one reusable move; UpdateMove then
 * advances it until its completion calls OnHide. InitParticle must run first, since it creates the
 * tween and stores the area that a reset reads.
 */
#include "pretend/components/effects/PtdSpread.h"

#include "platform/scene/Node.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

namespace {
// how far beyond the edge a flight ends: [kBeyond, kBeyond * 2) units
constexpr int32_t kBeyond = 50;
}  // namespace

void PtdSpread::InitParticle(PtdParticleController& controller, Platform::Rect& area) {
    m_moveData.assign(1,
                      Tween::MoveData({0.0f, 0.0f}, 0.0f, Tween::TweenType::To, Tween::Easing::Linear, 0.0f));
    // The tween gets the address of m_moveData, so InitTween can aim a new flight by rewriting
    // entry 0 in place.
    m_tweenMove = std::make_unique<Tween::CTweenMove>(GetNode().Name(), Tween::TargetType::Rect, GetNode(),
                                                      &m_moveData);
    m_tweenMove->SetCompleteCallback([this] { OnHide(); });
    m_tweens.reserve(1);
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 20.0f;
    m_area = &area;
    SetShowDelay(Range(0, 200));
    SetSpeed(Range(100, 250), Range(0, 0));
}

float PtdSpread::GetRandomTarget(int32_t range1, int32_t range2) {
    return float(RandomSigned(RandomRange(range1, range2)));
}

void PtdSpread::ResetParticle() {
    RectExtensions::SetPos(*m_rect, Platform::Vec2{0.0f, 0.0f});
    const int32_t hH = Units(RectExtensions::Height(*m_area) * 0.5f);
    const int32_t hW = Units(RectExtensions::Width(*m_area) * 0.5f);
    // x is measured against the half height and y against the half width
    if (ParticleRandom::Coin(m_rand)) {
        // With hH = 200 the magnitude of x lies in [250, 300); its sign is drawn separately.
        m_targetX = GetRandomTarget(hH + kBeyond, hH + 2 * kBeyond);
        m_targetY = GetRandomTarget(0, hW + 2 * kBeyond);
    } else {
        m_targetY = GetRandomTarget(hW + kBeyond, hW + 2 * kBeyond);
        m_targetX = GetRandomTarget(0, hH + 2 * kBeyond);
    }
    const float scale = float(RandomRange(20, 100)) / 100.0f;
    RectExtensions::SetScale(*m_rect, Platform::Vec2{scale, scale});
    RectExtensions::SetRotation(*m_rect, float(RandomRange(0, 360)));
    SetAlpha(0.0f);
    InitTween();
}

void PtdSpread::InitTween() {
    // The X range acts as a time here: a draw of 150 gives a flight of 1.5 seconds, so larger
    // values fly slower.
    const float duration = float(RandomIn(m_speedXRange)) / 100.0f;
    m_tweens.clear();
    m_moveData[0].m_pos = {m_targetX, m_targetY};
    *m_moveData[0].m_tween.m_timeData = TimeData(duration);
    m_tweenMove->Start();
    m_tweens.push_back(m_tweenMove.get());
}

void PtdSpread::UpdateMove(float dt) {
    // by index: the completion may hide the particle, never the list
    for (size_t i = 0; i < m_tweens.size(); ++i) m_tweens[i]->UpdateTween(dt);
}

void PtdSpread::OnDone() {
    // Stopped before the list is cleared, because clearing drops only the raw pointers;
    // m_tweenMove still owns the tween for the next flight.
    for (Tween::ITween* tween : m_tweens) tween->Stop();
    m_tweens.clear();
    PtdParticle::OnDone();
}

}  // namespace Pavrel::Pretend
