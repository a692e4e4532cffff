/*
 * Keeps a set of tweens without duplicates and hands groups of them to a player as chunks. The Add
 * overloads all end in Insert, which maintains the set; the play calls gather references and end
 * in Start, which wraps them in one chunk. Update then advances the chunks. Lookups by id go
 * through the set alone, so a tween passed only to PlayOnly is not found by them.
 */
#include "tween/CTweenChainer.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "util/StringHelpers.h"

namespace Pavrel::Tween {
namespace {
bool Matches(const ITween& tween, std::string_view id) {
    return StringExt::EqualsIgnoreCase(tween.TweenId(), id);
}
}  // namespace

void CTweenChainer::Insert(TweenRef ref, ITween& tween) {
    tween.Setup();
    // tweens that were destroyed meanwhile leave the set here
    std::erase_if(m_tweens, [](const TweenRef& r) { return !r.Get(); });
    // Compares the tween itself, not its id, so several tweens may share an id and be played
    // together.
    const bool known =
        std::any_of(m_tweens.begin(), m_tweens.end(), [&](const TweenRef& r) { return r.Is(&tween); });
    if (!known) m_tweens.push_back(std::move(ref));
}

CTweenChainer& CTweenChainer::Add(ITween& tween) {
    Insert(TweenRef(tween), tween);
    return *this;
}

CTweenChainer& CTweenChainer::Add(std::shared_ptr<ITween> tween) {
    if (!tween) return *this;
    // Taken before the move below, which leaves the pointer empty.
    ITween& t = *tween;
    Insert(TweenRef(std::move(tween)), t);
    return *this;
}

CTweenChainer& CTweenChainer::Add(std::span<ITween* const> tweens) {
    for (ITween* t : tweens)
        if (t) Add(*t);
    return *this;
}

CTweenChainer& CTweenChainer::Add(Platform::Node& node, bool includeChildren) {
    std::vector<ITween*> found;
    if (includeChildren)
        node.CollectBehaviours<ITween>(found, true);
    else
        found = node.GetBehaviours<ITween>();
    return Add(found);
}

CTweenChainer& CTweenChainer::Add(std::span<Platform::Node* const> nodes) {
    for (Platform::Node* n : nodes)
        if (n) Add(*n, false);
    return *this;
}

void CTweenChainer::Start(std::vector<TweenRef> tweens, OnCompleteCallback callback) {
    m_tweener.Add(std::make_unique<TweenChunk>(tweens, std::move(callback)));
}

// Null entries are skipped; a chunk is started even when no tween is left, unlike in PlayExisting.
void CTweenChainer::PlayOnly(std::span<ITween* const> tweens, OnCompleteCallback callback) {
    std::vector<TweenRef> refs;
    refs.reserve(tweens.size());
    for (ITween* t : tweens)
        if (t) refs.emplace_back(*t);
    Start(std::move(refs), std::move(callback));
}

void CTweenChainer::PlayOnly(std::span<const std::shared_ptr<ITween>> tweens, OnCompleteCallback callback) {
    std::vector<TweenRef> refs;
    refs.reserve(tweens.size());
    for (const auto& t : tweens)
        if (t) refs.emplace_back(t);
    Start(std::move(refs), std::move(callback));
}

// Gathers in the order of the ids, then in the order of the set: ids "in", "out" over a set of
// out, in, in give in, in, out. Both false returns come before Start, so the callback is dropped
// unused.
template <class Ids>
bool CTweenChainer::PlayExisting(const Ids& ids, OnCompleteCallback callback) {
    if (std::empty(ids)) return false;
    std::vector<TweenRef> chosen;
    for (const auto& id : ids)
        for (const TweenRef& r : m_tweens) {
            // Destroyed tweens leave the set only at the next Insert, so a reference may yield
            // null here.
            ITween* t = r.Get();
            if (t && Matches(*t, id) && !t->IsPlaying()) chosen.push_back(r);
        }
    if (chosen.empty()) return false;
    Start(std::move(chosen), std::move(callback));
    return true;
}

bool CTweenChainer::PlayExistingTween(std::span<const std::string> tweenIds, OnCompleteCallback callback) {
    return PlayExisting(tweenIds, std::move(callback));
}

bool CTweenChainer::PlayExistingTween(std::initializer_list<std::string_view> tweenIds,
                                      OnCompleteCallback callback) {
    return PlayExisting(tweenIds, std::move(callback));
}

// Start takes its list by value, so the chunk is built from a copy and the set stays whole.
void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) { Start(m_tweens, std::move(callback)); }

bool CTweenChainer::Update(float dt) {
    if (!IsPlaying()) return false;
    return m_tweener.UpdateContainer(dt);
}

// Asks the tween rather than the chunks, so one of the set that was started elsewhere counts too.
bool CTweenChainer::IsTweenPlaying(std::string_view id) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [id](const TweenRef& r) {
        const ITween* t = r.Get();
        return t && t->IsPlaying() && Matches(*t, id);
    });
}

bool CTweenChainer::IsTweensPlaying(std::span<const std::string> ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](const std::string& id) { return IsTweenPlaying(id); });
}

bool CTweenChainer::IsTweensPlaying(std::initializer_list<std::string_view> ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](std::string_view id) { return IsTweenPlaying(id); });
}

// The first match is the earliest added that still exists; the pointer returned does not keep it
// alive.
ITween* CTweenChainer::GetExistingTween(std::string_view id) const {
    for (const TweenRef& r : m_tweens)
        if (ITween* t = r.Get(); t && Matches(*t, id)) return t;
    return nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(std::string_view id) const {
    std::vector<ITween*> out;
    for (const TweenRef& r : m_tweens)
        if (ITween* t = r.Get(); t && Matches(*t, id)) out.push_back(t);
    return out;
}

}  // namespace Pavrel::Tween
