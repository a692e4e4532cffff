/*
 * Turns a received event into tween commands on the owner's tween chainer. The first matching
 * record supplies the tweens, and its done event goes out through BroadcastEvent, either during
 * the call for stop entries or later from the group's callback.
 */
#include "pretend/components/visuals/PtdVisual.h"

#include <algorithm>
#include <string>

#include "platform/scene/Object.h"
#include "pretend/PtdObject.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

bool PtdVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const VisualEv* record = FirstMatching(m_visualEvs, ev, scope);
    if (!record) return false;
    PlayTween(*record);
    return true;
}

void PtdVisual::PlayTween(const VisualEv& record) {
    PtdObject* owner = Owner();
    if (!owner) return;
    Tween::CTweenChainer& chainer = owner->Tweener();
    std::vector<std::string> ids;
    for (const TweenableData& data : record.m_data) {
        if (data.m_tweenId.empty()) continue;
        // Stopping sends the done event even if the tween was not running. With b idle, the
        // entries stop a, play b, play b send it once now and once when the group [b] ends.
        if (data.m_shouldStop) {
            chainer.StopTween(data.m_tweenId);
            BroadcastEvent(record.m_onDoneTweenEv);
        } else if (!chainer.IsTweenPlaying(data.m_tweenId) &&
                   std::find(ids.begin(), ids.end(), data.m_tweenId) == ids.end()) {
            ids.push_back(data.m_tweenId);
        }
    }
    if (ids.empty()) return;
    // The chain may outlive this component; a destroyed one sends nothing.
    chainer.PlayExistingTween(ids, [self = Platform::Ref<PtdVisual>(this), done = record.m_onDoneTweenEv] {
        if (self) self->BroadcastEvent(done);
    });
}

}  // namespace Pavrel::Pretend
