#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// Stamps copies of an image where the child taps its object, and clears them on
// a flush event. Stamps are never destroyed: hidden ones are used again, the most
// recently hidden first.
class PtdRenderer : public PtdComponentActive {
public:
    // The base step; listens to the object's taps; the template, hidden, is the
    // first free stamp.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnDestroy() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Shows a stamp at the screen position `pos` under the parent area (a new
    // copy of the template, named "renderer", when none is free).
    void OnTap(Platform::Vec2 pos);
    // Hides every shown stamp and frees it.
    void Flush();

    // top last
    const std::vector<Platform::Ref<Platform::Node>>& FreeStamps() const { return m_renderers; }
    const std::vector<Platform::Ref<Platform::Node>>& ShownStamps() const { return m_showings; }

    // the stamp template, an image; hidden at start
    Platform::Ref<Platform::Node> m_reference;
    // where stamps are put
    Platform::Ref<Platform::Node> m_parentArea;
    std::vector<RendererEv> m_flushEvs;
    // sent after each stamp when set
    bool m_hasRenderedEv = false;
    BaseSenderEv m_onRenderedEv;
    PLATFORM_FIELDS_BASE(PtdRenderer, PtdComponentActive, m_reference, m_parentArea, m_flushEvs,
                         m_hasRenderedEv, m_onRenderedEv)

private:
    Platform::Node* TakeStamp(Platform::Node& reference);

    // free stamps, a stack
    std::vector<Platform::Ref<Platform::Node>> m_renderers;
    // stamps on show, a stack
    std::vector<Platform::Ref<Platform::Node>> m_showings;
};

}  // namespace Pavrel::Pretend
