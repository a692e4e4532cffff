/*
 * Shows the text of the first record that matches an arriving event, and can then send an event of
 * its own.
 */
#include "pretend/components/visuals/PtdTextable.h"

#include "platform/support/Log.h"
#include "pretend/events/EventMatch.h"
#include "util/TextExt.h"

namespace Pavrel::Pretend {

bool PtdTextable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const TextEv* record = FirstMatching(m_textEvs, ev, scope);
    if (!record) return false;
    SetText(record->m_text);
    return true;
}

void PtdTextable::SetText(std::string_view txt) {
    if (Platform::Node* label = m_text.Get())
        TextExt::SetText(*label, txt);
    else
        Platform::Log::Error("textable " + GetNode().Path() + " has no text label to show \"" +
                             std::string(txt) + "\"");
    // Sent even when there is no label, so a receiver can't take it as proof that the text is on
    // screen.
    if (m_hasShowEv) BroadcastEvent(m_onShowEv);
}

}  // namespace Pavrel::Pretend
