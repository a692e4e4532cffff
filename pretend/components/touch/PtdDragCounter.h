#pragma once
#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/components/touch/PtdDragSnapBack.h"

namespace Pavrel::Pretend {

class PtdDragCounterReceiver;

// A dragged tool that must touch every spot m_targets lists a number of times
// each (a brush painting each part of a cake). When all are full it sends its
// completion event and stops working: it no longer follows the finger and
// stays where it is, in action, until something sends it home.
class PtdDragCounter : public PtdDragSnapBack {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // Called by a spot whose last count has ended.
    void OnCounterDone();
    void OnCounterReset() { m_done = false; }

    BaseSenderEv m_onAllCounterDoneEv;
    // tested in list order
    std::vector<Platform::Ref<PtdDragCounterReceiver>> m_targets;
    // the tween each spot's object plays when it counts
    std::string m_tweenCount;
    // played once for a drag event in which some spot counted
    std::vector<Audio::SfxData> m_sfxs;
    PLATFORM_FIELDS_BASE(PtdDragCounter, PtdDragSnapBack, m_onAllCounterDoneEv, m_targets, m_tweenCount,
                         m_sfxs)

protected:
    void OnSwiping(const UI::SwipeEventData& ev) override;
    void OnEndSwipe(const UI::SwipeEventData& ev) override;

private:
    // every spot is full
    bool m_done = false;
};

}  // namespace Pavrel::Pretend
