#pragma once
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tween/ITween.h"
#include "tween/TweenPlayer.h"
#include "tween/TweenRef.h"
#include "tween/TweenerType.h"

namespace Platform {
class Node;
}

namespace Pavrel::Tween {

// A set of tweens, played in groups (chunks) on request: usually every tween of
// one id. Ids match when they have the same length and are equal ignoring case.
// The owner calls Update(dt) once per frame; callbacks run inside it and may
// start further chunks, or stop, fast-forward or clear this chainer.
class CTweenChainer {
public:
    CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}
    explicit CTweenChainer(TweenerType type) : m_tweener(type) {}
    CTweenChainer(const CTweenChainer&) = delete;
    CTweenChainer& operator=(const CTweenChainer&) = delete;

    // True while some chunk remains.
    bool IsPlaying() const { return m_tweener.Count() > 0; }

    // Calls the tween's Setup (every time), then adds it once. The caller keeps the
    // tween alive; a tween destroyed later simply drops out.
    CTweenChainer& Add(ITween& tween);
    // The chainer shares ownership of the tween.
    CTweenChainer& Add(std::shared_ptr<ITween> tween);
    CTweenChainer& Add(std::span<ITween* const> tweens);
    // The tween behaviours on the node, or on the node and all its descendants
    // (inactive ones included), depth first.
    CTweenChainer& Add(Platform::Node& node, bool includeChildren);
    // The tween behaviours on each node, without descendants.
    CTweenChainer& Add(std::span<Platform::Node* const> nodes);

    // One chunk of exactly these tweens, in the set or not.
    void PlayOnly(std::span<ITween* const> tweens, OnCompleteCallback callback = {});
    void PlayOnly(std::span<const std::shared_ptr<ITween>> tweens, OnCompleteCallback callback = {});
    // One chunk of the tweens of these ids that are not playing yet. False (and the
    // callback never runs) when there are no ids or no such tween.
    bool PlayExistingTween(std::span<const std::string> tweenIds, OnCompleteCallback callback = {});
    bool PlayExistingTween(std::initializer_list<std::string_view> tweenIds,
                           OnCompleteCallback callback = {});
    // One chunk of every tween of the set; playing ones restart from their current values.
    void PlayExistingAll(OnCompleteCallback callback = {});

    // dt in seconds; true while chunks remain.
    bool Update(float dt);
    // Settle (or just drop, for Clear) every chunk; no callback runs. After Clear
    // the tweens that were playing stay playing, but nothing updates them.
    void FastForward() { m_tweener.FastForward(); }
    void Stop() { m_tweener.Stop(); }
    void Clear() { m_tweener.Clear(); }

    bool IsTweenPlaying(std::string_view id) const;
    bool IsTweensPlaying(std::span<const std::string> ids) const;
    bool IsTweensPlaying(std::initializer_list<std::string_view> ids) const;
    // Stops the tweens of that id in every chunk; a chunk left with nothing running
    // finishes, with its callback, on the next update.
    void StopTween(std::string_view id) { m_tweener.Remove(id); }
    // The first tween of the set with that id, or none.
    ITween* GetExistingTween(std::string_view id) const;
    std::vector<ITween*> GetExistingTweens(std::string_view id) const;

private:
    template <class Ids>
    bool PlayExisting(const Ids& ids, OnCompleteCallback callback);
    void Insert(TweenRef ref, ITween& tween);
    void Start(std::vector<TweenRef> tweens, OnCompleteCallback callback);

    TweenPlayer m_tweener;
    std::vector<TweenRef> m_tweens;
};

}  // namespace Pavrel::Tween
