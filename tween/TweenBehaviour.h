#pragma once
#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "tween/ITween.h"
#include "tween/TweenCommonData.h"
#include "tween/TweenEnums.h"
#include "tween/TweenRecords.h"

namespace Pavrel::Tween {

// The common part of the authored property tweens: they build their code tween
// in Setup() and forward every call to it. They never tick by themselves; the
// chainer that holds them does.
template <class TTween>
class TweenBehaviour : public Platform::Behaviour, public ITween {
public:
    TweenCommonData m_tweenData;
    TargetType m_type = TargetType::Image;
    LoopData m_loopData;

    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
    // Builds the tween first when nobody has set it up yet, or when the node it
    // was built for has gone (it then animates its own node).
    void Play() override {
        if (!m_tween || !m_builtFor) Setup();
        m_tween->Play();
    }
    void Stop() override {
        if (m_tween) m_tween->Stop();
    }
    void FastForward() override {
        if (m_tween) m_tween->FastForward();
    }
    bool UpdateTween(float dt) override { return m_tween && m_tween->UpdateTween(dt); }
    Platform::Life TweenLife() const override { return LifeToken(); }
    TweenSlot PoolSlot() const override { return m_tween ? m_tween->PoolSlot() : TweenSlot(); }

    // The tween built by the last Setup(), or none.
    TTween* Tween() const { return m_tween.get(); }

protected:
    // The node to animate, remembered for the tween about to be built.
    Platform::Node& Target() {
        Platform::Node& target = m_tweenData.GetTweenObject(GetNode());
        m_builtFor = &target;
        return target;
    }

    std::unique_ptr<TTween> m_tween;

private:
    Platform::Ref<Platform::Node> m_builtFor;
};

}  // namespace Pavrel::Tween
