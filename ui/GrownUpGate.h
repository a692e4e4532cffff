#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::UI {

// The one way anything in the game opens a web or store address: a grown-up gate
// is drawn over everything and asks a sum written in words, answered with number
// buttons. Only the right answer hands the address to the platform's opener; a
// wrong answer, the close button or a tap beside the panel closes the gate with
// nothing opened. While the gate is open a second request is ignored.
void RequestOpenAddress(const std::string& address);

// The gate's behaviour, on the root of the "GrownUpGate" template. Its cover
// catches every pointer over the screen, so nothing under it can be touched.
class GrownUpGate : public Platform::Behaviour {
public:
    static constexpr const char* kTemplateName = "GrownUpGate";
    // the smallest and largest term of the sum
    static constexpr int kMinTerm = 2;
    static constexpr int kMaxTerm = 9;

    // The gate on screen; none when no gate is open.
    static GrownUpGate* Opened();

    // Shows a fresh question for `address`.
    void Ask(std::string address);
    bool IsOpen() const { return !m_closed; }
    const std::string& Address() const { return m_address; }
    // Closes with nothing opened, as the close button does (also the back key's answer).
    void Close();

    void OnDestroy() override;

    // the question's text label
    Platform::Ref<Platform::Node> m_question;
    // the number buttons and, in the same order, their text labels
    std::vector<Platform::Ref<Platform::Node>> m_answers;
    std::vector<Platform::Ref<Platform::Node>> m_answerLabels;
    // the full-screen cover (a tap on it closes) and the close button
    Platform::Ref<Platform::Node> m_cover;
    Platform::Ref<Platform::Node> m_closeButton;
    PLATFORM_FIELDS(GrownUpGate, m_question, m_answers, m_answerLabels, m_cover, m_closeButton)

private:
    void Listen(Platform::Node* node, std::function<void()> onTap);
    void Answer(size_t index);

    std::vector<std::unique_ptr<CGestureHandler>> m_handlers;
    std::vector<int> m_values;
    std::string m_address;
    int m_answer = -1;
    bool m_closed = true;
};

}  // namespace Pavrel::UI
