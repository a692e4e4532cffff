/*
 * Moves image nodes between two stacks, one of free stamps and one of shown stamps. A tap takes a
 * free stamp, or a copy of the template when none is left, and shows it; a matching flush event
 * hides the shown ones and frees them. The stacks hold references, so an entry whose node is gone
 * is dropped when it is popped.
 */
#include "pretend/components/visuals/PtdRenderer.h"

#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "pretend/PtdObject.h"
#include "pretend/events/EventMatch.h"
#include "ui/CGestureHandler.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdRenderer::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        if (UI::CGestureHandler* gestures = owner->Gestures()) {
            gestures->SetTappable();
            gestures->OnTapListeners.Add(this, [this](Platform::Vec2 pos) { OnTap(pos); });
        }
    }
    m_renderers.clear();
    m_showings.clear();
    Platform::Node* reference = m_reference.Get();
    if (!reference || !reference->image || !m_parentArea) {
        Platform::Log::Error("renderer " + GetNode().Path() + " needs a reference image and a parent area");
        return;
    }
    // The template is itself a stamp: the first tap shows it, and a copy is made only when a
    // second tap comes before a flush.
    reference->SetActive(false);
    m_renderers.emplace_back(reference);
}

void PtdRenderer::OnDestroy() {
    // The handler belongs to the object, which may outlive this component.
    if (PtdObject* owner = Owner(); owner && owner->Gestures())
        owner->Gestures()->OnTapListeners.Remove(this);
}

bool PtdRenderer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base step runs before the active test, so a change it makes to the active state already
    // counts for this event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (!FirstMatching(m_flushEvs, ev, scope)) return false;
    Flush();
    return true;
}

void PtdRenderer::OnTap(Platform::Vec2 pos) {
    Platform::Node* reference = m_reference.Get();
    Platform::Node* area = m_parentArea.Get();
    if (!IsActive() || !reference || !area) return;
    Platform::Node* stamp = TakeStamp(*reference);
    if (!stamp) return;
    m_showings.emplace_back(stamp);
    stamp->GetRect().SetPosition({pos.x, pos.y, 0.0f});
    stamp->SetParent(area, true);
    // Set after the change of parent, so whatever scale the move leaves is overwritten.
    RectExtensions::SetDefaultScale(stamp->GetRect());
    stamp->SetActive(true);
    if (m_hasRenderedEv) BroadcastEvent(m_onRenderedEv);
}

Platform::Node* PtdRenderer::TakeStamp(Platform::Node& reference) {
    // Stamps destroyed by someone else drop out of the stack.
    while (!m_renderers.empty()) {
        Platform::Node* free = m_renderers.back().Get();
        m_renderers.pop_back();
        if (free) return free;
    }
    // The copy starts beside the template; OnTap then moves it under the parent area.
    Platform::Node* clone = Platform::Engine::Current().Instantiate(reference, reference.Parent());
    if (clone) clone->SetName("renderer");
    return clone;
}

// Popping from the top reverses the order: stamps shown as 1, 2, 3 are freed as 3, 2, 1, so the
// next tap uses 1 again.
void PtdRenderer::Flush() {
    while (!m_showings.empty()) {
        Platform::Ref<Platform::Node> stamp = m_showings.back();
        m_showings.pop_back();
        if (!stamp) continue;
        stamp->SetActive(false);
        m_renderers.push_back(stamp);
    }
}

}  // namespace Pavrel::Pretend
