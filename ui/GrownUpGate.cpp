/*
 * Asks for the sum of two numbers before an address is opened. RequestOpenAddress checks the
 * address, the gate already open and the template, then instantiates the template and calls Ask.
 * Ask draws the sum, fills the answers and wires the taps. Answer and Close both end the gate, and
 * a right answer hands the address to the opener.
 */
#include "ui/GrownUpGate.h"

#include <algorithm>
#include <array>

#include "platform/Engine.h"
#include "platform/device/AddressOpener.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"

namespace Pavrel::UI {
namespace {
// the catalog's keys of the terms' words, from kMinTerm up
constexpr std::array<const char*, 8> kTermKeys{"two", "three", "four", "five", "six", "seven", "eight", "nine"};
// A term finds its word at term - kMinTerm, so changing the range without the words must fail the
// build.
static_assert(kTermKeys.size() == GrownUpGate::kMaxTerm - GrownUpGate::kMinTerm + 1);

// Set by Ask and not reset by Close; Opened asks the gate itself whether it is still open.
Platform::Ref<GrownUpGate> s_opened;

// Both ends are included, and max must not be below min. For -5 to 5 there are 11 values: a word
// of 13 leaves 2 and gives -3.
int RandomIn(int min, int max) { return min + int(Platform::Random::Word() % uint32_t(max - min + 1)); }
}  // namespace

void RequestOpenAddress(const std::string& address) {
    Platform::AddressOpener& opener = Platform::AddressOpener::Current();
    if (!opener.IsAllowed(address)) {
        opener.Open(address);  // refuses with its warning line
        return;
    }
    if (GrownUpGate::Opened()) {
        Platform::Log::Info("the grown-up gate is already open: \"" + address + "\" is not asked for");
        return;
    }
    if (!Platform::Engine::HasCurrent()) return;
    Platform::Engine& engine = Platform::Engine::Current();
    Platform::Node* original = engine.Library().Template(GrownUpGate::kTemplateName);
    GrownUpGate* gate = original ? original->GetBehaviour<GrownUpGate>() : nullptr;
    if (!gate) {
        Platform::Log::Error(std::string("the template \"") + GrownUpGate::kTemplateName +
                             "\" with a GrownUpGate is missing: \"" + address + "\" is not opened");
        return;
    }
    Platform::Node* node = engine.Instantiate(*original);
    if (!node) return;
    // above every scene, also the persistent canvases (gallery, promotions)
    engine.KeepAcrossLoads(*node);
    node->GetBehaviour<GrownUpGate>()->Ask(address);
}

GrownUpGate* GrownUpGate::Opened() {
    GrownUpGate* gate = s_opened.Get();
    return gate && gate->IsOpen() ? gate : nullptr;
}

void GrownUpGate::Ask(std::string address) {
    m_address = std::move(address);
    m_closed = false;
    s_opened = this;
    const int a = RandomIn(kMinTerm, kMaxTerm);
    const int b = RandomIn(kMinTerm, kMaxTerm);
    m_answer = a + b;
    if (m_question && m_question->text && Platform::Engine::HasCurrent()) {
        const Platform::TextCatalog& texts = Platform::Engine::Current().Texts();
        m_question->text->text = texts.Text("grown_ups_only_what_is_a_plus_b",
                                            {{"a", texts.Text(kTermKeys[size_t(a - kMinTerm)])},
                                             {"b", texts.Text(kTermKeys[size_t(b - kMinTerm)])}});
        ++m_question->textVersion;
    }
    // the right sum and distinct wrong ones near it, in random order
    m_values.assign(1, m_answer);
    // The offsets allow at most 11 distinct values, the right one included, so the loop can end
    // only with 11 answers or fewer.
    while (m_values.size() < m_answers.size()) {
        // With a sum of 9, an offset of -3 gives 6, while 0 gives 9 again and is drawn anew. A
        // negative result becomes 0.
        const int wrong = std::max(0, m_answer + RandomIn(-5, 5));
        if (std::find(m_values.begin(), m_values.end(), wrong) == m_values.end()) m_values.push_back(wrong);
    }
    // Goes from the back, filling place i - 1 with a pick from the first i values, which may be
    // the one already there.
    for (size_t i = m_values.size(); i > 1; --i)
        std::swap(m_values[i - 1], m_values[Platform::Random::Word() % i]);

    // Handlers of an earlier Ask leave their relays before new ones subscribe.
    m_handlers.clear();
    for (size_t i = 0; i < m_answers.size(); ++i) {
        if (i < m_answerLabels.size() && m_answerLabels[i] && m_answerLabels[i]->text) {
            m_answerLabels[i]->text->text = std::to_string(m_values[i]);
            ++m_answerLabels[i]->textVersion;
        }
        Listen(m_answers[i].Get(), [this, i] { Answer(i); });
    }
    Listen(m_cover.Get(), [this] { Close(); });
    Listen(m_closeButton.Get(), [this] { Close(); });
}

void GrownUpGate::Listen(Platform::Node* node, std::function<void()> onTap) {
    if (!node) return;
    auto handler = std::make_unique<CGestureHandler>(*node);
    handler->SetTappable();
    handler->OnTapListeners.Add(this, [onTap = std::move(onTap)](Platform::Vec2) { onTap(); });
    // Must be kept: a destroyed handler takes its steps off the relay, and the taps would no
    // longer arrive.
    m_handlers.push_back(std::move(handler));
}

void GrownUpGate::Answer(size_t index) {
    if (m_closed) return;
    const bool right = index < m_values.size() && m_values[index] == m_answer;
    // Copied, like the result above, before Close gives the node up for destruction, so nothing of
    // the gate is read afterwards.
    const std::string address = m_address;
    Close();
    if (right) {
        Platform::AddressOpener::Current().Open(address);
    } else {
        Platform::Log::Info("the grown-up gate was answered wrongly: nothing opened");
    }
}

void GrownUpGate::Close() {
    if (m_closed) return;
    m_closed = true;
    // Hides the gate at once, even when there is no engine to destroy it.
    GetNode().SetActive(false);
    if (Platform::Engine::HasCurrent()) Platform::Engine::Current().Destroy(GetNode());
}

void GrownUpGate::OnDestroy() {
    // Also covers a node destroyed without Close: a later Answer or Close then returns at once.
    m_closed = true;
    // the handlers leave the relays of nodes that go with this one
    m_handlers.clear();
}

}  // namespace Pavrel::UI
