/*
 * Owns one chainer, made on first use, and forwards play, stop and frame updates to it. Tweens are
 * collected from the node and its descendants just once, when the chainer is made.
 */
#include "tween/TweenChainer.h"

#include "platform/scene/Node.h"

namespace Pavrel::Tween {

CTweenChainer& TweenChainer::Tweener() {
    if (!m_tweener) {
        m_tweener = std::make_unique<CTweenChainer>(m_tweenerType);
        m_tweener->Add(GetNode(), true);
    }
    return *m_tweener;
}

void TweenChainer::Start() {
    Tweener();
    Replay();
}

void TweenChainer::Update(float dt) {
    // Does not make the chainer: with none yet, no tween can be playing.
    if (m_tweener) m_tweener->Update(dt);
}

void TweenChainer::Play(const std::string& tweenId) { Tweener().PlayExistingTween({tweenId}); }

void TweenChainer::Stop() { Tweener().Stop(); }

void TweenChainer::FastForward() { Tweener().FastForward(); }

void TweenChainer::Replay() {
    CTweenChainer& tweener = Tweener();
    // Has to come first, so that the replayed tweens start from the finished values and not from
    // halfway.
    tweener.FastForward();
    tweener.PlayExistingTween(m_playOnStart);
}

}  // namespace Pavrel::Tween
