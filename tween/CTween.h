#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "tween/TweenLerper.h"
#include "tween/TweenPool.h"
#include "tween/TweenSlot.h"
#include "tween/TweenTargetData.h"
#include "tween/TweenTargetFactory.h"

namespace Pavrel::Tween {

// Joins a segment sequencer to a target adapter of kind T. Idle until played;
// playing exactly while it has a sequencer. While the current segment runs and
// the adapter's write is a plain one, the run lives in the tween pool, which
// steps it (through this tween's update or straight from a chunk); every other
// operation takes the run back first.
template <class T>
class CTween {
public:
    // The adapter of `type` on the node; without one (wrong kind or missing part)
    // the tween logs an error line and never runs.
    CTween(TargetType type, Platform::Node& node, std::string id) : m_id(std::move(id)) {
        std::string whyNot;
        m_target = TweenTargetFactory<T>().Create(type, node, m_slot, &whyNot);
        if (m_target)
            m_writer = m_target->Writer(m_values);
        else
            Platform::Log::Error("tween \"" + m_id + "\" on " + node.Path() + ": " + whyNot);
    }
    // A given adapter that outlives the tween (frame animations pass themselves).
    CTween(ITweenTarget<T>& target, std::string id) : m_target(&target), m_id(std::move(id)) {
        m_writer = target.Writer(m_values);
    }
    // Plays at once.
    CTween(ITweenTarget<T>& target, std::vector<TweenLerpData> segments, LoopData loop = {})
        : m_target(&target) {
        m_writer = target.Writer(m_values);
        Play(std::move(segments), loop);
    }
    CTween(ITweenTarget<T>& target, TweenLerpData segment) : m_target(&target) {
        m_writer = target.Writer(m_values);
        Play(std::move(segment), {});
    }
    ~CTween() { TweenPool::Release(m_pooled); }

    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;

    // Restarts (no callback) over new segments; nothing is applied before the first update.
    void Play(std::vector<TweenLerpData> segments, LoopData loop) {
        if (!m_target) return;
        Stop();
        if (segments.empty()) {
            Platform::Log::Error("tween \"" + m_id + "\" has no segments to play");
            return;
        }
        m_lerper.emplace(m_values, std::move(segments), loop);
        m_isPlaying = true;
    }
    // A lone segment, held without a list.
    void Play(TweenLerpData segment, LoopData loop) {
        if (!m_target) return;
        Stop();
        m_lerper.emplace(m_values, std::move(segment), loop);
        m_isPlaying = true;
    }
    // Freezes updates.
    void Pause() {
        Disarm();
        m_isPaused = true;
    }
    void Resume() {
        m_isPaused = false;
        Arm();
    }
    void Stop() {
        if (!m_isPlaying) return;
        Disarm();
        if (std::vector<TweenLerpData> nodes = m_lerper->ReleaseNodes();
            nodes.capacity() > m_spare.capacity())
            m_spare = std::move(nodes);
        m_spare.clear();
        m_lerper.reset();
        m_isPlaying = false;
    }
    // Empty storage for the next play's segments, keeping the capacity of the
    // last play's, so that replaying a tween allocates nothing.
    std::vector<TweenLerpData> TakeSpare() { return std::move(m_spare); }
    // Jumps to the final end vector; no callback.
    void FastForward() {
        if (!m_isPlaying) return;
        Disarm();
        m_lerper->FastForward();
        Apply();
        Stop();
    }
    // The finishing update leaves the target exactly on the final end vector.
    bool UpdateTween(float dt) {
        if (TweenPool::Step(m_pooled, dt)) return true;
        if (m_isPaused) return true;
        if (!m_isPlaying) return false;
        Disarm();
        if (m_lerper->Lerping(dt)) {
            Apply();
            Arm();
            return true;
        }
        m_lerper->SetDone();
        Apply();
        Stop();
        return false;
    }

    bool IsPlaying() const { return m_isPlaying; }
    // The pool record that steps this tween while it is armed.
    TweenSlot PoolSlot() const { return m_pooled; }
    bool HasTarget() const { return m_target != nullptr; }
    const std::string& Id() const { return m_id; }
    // The target's current values.
    TweenValues Values() {
        if (!m_target) return {};
        return m_target->GetTargetData(m_values).TargetData;
    }
    // Applied to the target at once.
    void SetValues(const TweenValues& values) {
        m_values.TargetData = values;
        Apply();
    }

private:
    void Apply() {
        if (m_target) m_target->SetTargetData(m_values);
    }
    // Hands a running segment to the pool when its write can be made there.
    void Arm() {
        if (m_isPlaying && !m_isPaused) TweenPool::Arm(m_pooled, *m_lerper, m_writer);
    }
    // Takes the run back from the pool.
    void Disarm() {
        if (m_isPlaying) TweenPool::Disarm(m_pooled, *m_lerper);
    }

    // What every update reads comes first and lies together.
    bool m_isPaused = false;
    // m_lerper.has_value(), kept here: the optional's own flag lies past the lerper's cold end
    bool m_isPlaying = false;
    ITweenTarget<T>* m_target = nullptr;
    TweenSlot m_pooled;
    // the adapter's plain write, if it has one
    TweenWriter m_writer;
    // the adapter made for the node, when the target was not given
    TweenTargetSlot m_slot;
    T m_values;
    std::optional<TweenLerper> m_lerper;
    std::vector<TweenLerpData> m_spare;
    std::string m_id;
};

}  // namespace Pavrel::Tween
