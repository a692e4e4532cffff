#pragma once
#include "audio/SfxData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/visuals/ResizeableImage.h"
#include "pretend/events/BaseSenderEv.h"
#include "ui/SwipeEventData.h"

namespace Platform {
class Rect;
}
namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// The child picks the object up, moves it and lets it go. The scene's component
// controllers hear when a drag begins and ends: that is what makes dropped
// objects collide, stick and fall. The drag variants override the three swipe
// steps; the object's gesture handler calls the most derived one.
class PtdDraggable : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    bool m_hasBeginEv = false;
    BaseSenderEv m_beginEv;
    bool m_hasEndEv = false;
    BaseSenderEv m_endEv;
    Audio::SfxData m_beginDragSfx;
    Audio::SfxData m_endDragSfx;
    ResizeableImage m_tapArea;
    // stays under its parent while dragged instead of moving under the main root
    bool m_parentRemains = false;
    // keeps its drawing order instead of being drawn on top
    bool m_siblingRemains = false;
    // with both set, only horizontal movement happens
    bool m_onlyHorizontalMove = false;
    bool m_onlyVerticalMove = false;
    bool m_isUsingBorder = false;
    Platform::Ref<Platform::Node> m_border;
    PLATFORM_FIELDS_BASE(PtdDraggable, PtdComponentActive, m_hasBeginEv, m_beginEv, m_hasEndEv, m_endEv,
                         m_beginDragSfx, m_endDragSfx, m_tapArea, m_parentRemains, m_siblingRemains,
                         m_onlyHorizontalMove, m_onlyVerticalMove, m_isUsingBorder, m_border)

protected:
    virtual void OnStartSwipe(const UI::SwipeEventData& ev);
    virtual void OnSwiping(const UI::SwipeEventData& ev);
    virtual void OnEndSwipe(const UI::SwipeEventData& ev);
    // Error lines for authored faults; false keeps the component from dragging.
    virtual bool CheckAuthoring() { return true; }

    bool HasDragged() const { return m_hasDragged; }
    Audio::SfxManager* Sfx() const { return m_sfxManager; }

private:
    // Keeps the object's rect inside the border, horizontally and vertically.
    void KeepInBorder(Platform::Rect& target) const;

    // a drag begun by this component is in progress
    bool m_hasDragged = false;
    // the owner's root rect, through its node: none once it is gone
    Platform::Ref<Platform::Node> m_dragTarget;
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Pavrel::Pretend
