/*
 * Answers an event by starting or stopping a tween on the owner object's chain and playing the
 * matching record's sounds. The id of each tween it starts goes into the object's data under a key
 * of this component. OnLoaded reads that key back and runs the chain to its end, so a reload
 * restores the look without replaying the motion.
 */
#include "pretend/components/sound/PtdAudioVisual.h"

#include "audio/SfxManager.h"
#include "platform/support/Log.h"
#include "pretend/PtdObject.h"
#include "pretend/components/sound/SfxManagerLookup.h"
#include "pretend/events/EventMatch.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

void PtdAudioVisual::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
    // Only logs: an unknown id is reported here, before the start tweens are played, and
    // initialisation goes on.
    CheckTweenIds();
    PtdObject* owner = Owner();
    if (owner && !m_onStartTweenIds.empty()) owner->Tweener().PlayExistingTween(m_onStartTweenIds);
}

void PtdAudioVisual::CheckTweenIds() const {
    PtdObject* owner = Owner();
    if (!owner) return;
    // An empty id is passed over, since a record may carry sounds without a tween. A wrong id in
    // the second record is reported as m_audioVisualEvs[1].m_tween.m_tweenId.
    auto check = [&](const std::string& id, const std::string& field) {
        if (!id.empty() && !owner->Tweener().GetExistingTween(id))
            Platform::Log::Error("audio visual " + GetNode().Path() + ": " + field + ": no tween \"" + id +
                                 "\" on the object; it plays nothing");
    };
    for (size_t i = 0; i < m_audioVisualEvs.size(); ++i)
        check(m_audioVisualEvs[i].m_tween.m_tweenId,
              "m_audioVisualEvs[" + std::to_string(i) + "].m_tween.m_tweenId");
    for (size_t i = 0; i < m_onStartTweenIds.size(); ++i)
        check(m_onStartTweenIds[i], "m_onStartTweenIds[" + std::to_string(i) + "]");
}

bool PtdAudioVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const AudioVisualEv* record = FirstMatching(m_audioVisualEvs, ev, scope);
    if (!record) return false;
    PlayAudioVisual(*record);
    return true;
}

void PtdAudioVisual::PlayAudioVisual(const AudioVisualEv& record) {
    PtdObject* owner = Owner();
    if (!owner) return;
    Tween::CTweenChainer& chainer = owner->Tweener();
    std::vector<std::string> ids;
    const std::string& id = record.m_tween.m_tweenId;
    if (!id.empty()) {
        if (record.m_tween.m_shouldStop) {
            chainer.StopTween(id);
            BroadcastEvent(record.m_onDoneTweenEv);
        } else {
            ids.push_back(id);
            // Stored when the tween is started, not when it ends, so a save made halfway through
            // already names it.
            if (owner->ObjectData()) owner->ObjectData()->InsertPair(KVData(LastTweenKey(), id));
        }
    }
    // The chain may outlive this component; a destroyed one sends nothing.
    chainer.PlayExistingTween(ids,
                              [self = Platform::Ref<PtdAudioVisual>(this), done = record.m_onDoneTweenEv] {
                                  // The event is a captured copy, so the callback does not depend
                                  // on the record still being there.
                                  if (self) self->BroadcastEvent(done);
                              });
    // Does not wait for the tween. Without a manager the record still drives its tween, only
    // silently.
    if (m_sfxManager) m_sfxManager->PlaySound(record.m_sfxs);
}

void PtdAudioVisual::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    std::string last;
    if (!owner || !owner->ObjectData() || !owner->ObjectData()->TryGetString(LastTweenKey(), last)) return;
    owner->Tweener().PlayExistingTween({std::string_view(last)});
    // Has to follow the play call; without it the tween would run visibly after a reload.
    owner->Tweener().FastForward();
}

// The component id keeps the entries of several such components apart in one object's data.
std::string PtdAudioVisual::LastTweenKey() const { return SaveKeys::LastPlayedTween + ComponentId(); }

}  // namespace Pavrel::Pretend
