#pragma once
#include <string>
#include <utility>

#include "platform/scene/Object.h"
#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/TweenRecords.h"

namespace Pavrel::Tween {

// The common part of the code tweens: an id, a driver, loop settings and an
// optional completion callback.
template <class T>
class CTweenBase : public ITween, public Platform::Object {
public:
    const std::string& TweenId() const override { return m_tween.Id(); }
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    void Setup() override {}
    void Play() override {}
    void Stop() override { m_tween.Stop(); }
    void FastForward() override { m_tween.FastForward(); }
    // The callback runs on the update that finishes the tween and on every later
    // call while it is not playing; owners stop updating it once it returned false.
    bool UpdateTween(float dt) override {
        if (m_tween.UpdateTween(dt)) return true;
        if (m_callback) {
            // a copy: the callback may replace or destroy this tween
            OnCompleteCallback callback = m_callback;
            callback();
        }
        return false;
    }
    Platform::Life TweenLife() const override { return LifeToken(); }
    TweenSlot PoolSlot() const override { return m_tween.PoolSlot(); }

    // A loop set after Start takes effect at the next Play.
    CTweenBase& SetLoop(LoopData data) {
        m_loop = data;
        return *this;
    }
    CTweenBase& SetLoop(int32_t count, Loop loopType) { return SetLoop(LoopData(count, loopType)); }
    CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
        m_callback = std::move(callback);
        return *this;
    }
    CTweenBase& Start() {
        Play();
        return *this;
    }
    // False when the tween was rejected as it was built; it then never plays.
    bool IsValid() const { return m_valid && m_tween.HasTarget(); }

protected:
    CTweenBase(TargetType type, Platform::Node& node, std::string id, LoopData loop)
        : m_tween(type, node, std::move(id)), m_loop(loop) {}
    // Rejects the tween with an error line naming it and its node.
    void Reject(const Platform::Node& node, const std::string& why) {
        m_valid = false;
        Platform::Log::Error("tween \"" + m_tween.Id() + "\" on " + node.Path() + ": " + why);
    }

    CTween<T> m_tween;
    LoopData m_loop;
    OnCompleteCallback m_callback;

private:
    bool m_valid = true;
};

}  // namespace Pavrel::Tween
