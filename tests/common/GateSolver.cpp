/*
 * Solves the gate without parsing its question: it builds each question the text catalog can ask,
 * compares it with the one shown, and then looks for a button by its label. That works in whatever
 * language the current engine uses, but an engine must be running. On failure a test failure is
 * recorded and the path is empty.
 */
#include "tests/common/GateSolver.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/Engine.h"
#include "platform/scene/Node.h"

namespace Testing {
namespace {
// The sum a question asks in the catalog's words; -1 when it asks none.
int SumOf(const std::string& question) {
    static constexpr std::array<const char*, 8> kWords{"two", "three", "four", "five", "six", "seven", "eight", "nine"};
    const Platform::TextCatalog& texts = Platform::Engine::Current().Texts();
    for (size_t a = 0; a < kWords.size(); ++a)
        for (size_t b = 0; b < kWords.size(); ++b)
            if (texts.Text("grown_ups_only_what_is_a_plus_b", {{"a", texts.Text(kWords[a])}, {"b", texts.Text(kWords[b])}}) ==
                question)
                return int(a + b) + 4;
    return -1;
}
}  // namespace

std::string GateAnswerButton(const Platform::Node& gate, bool right) {
    const Platform::Node* question = gate.Find("Panel/Question");
    if (!question || !question->text) {
        ADD_FAILURE() << "the gate has no question";
        return "";
    }
    const std::string& q = question->text->text;
    const int sum = SumOf(q);
    if (sum < 0) {
        ADD_FAILURE() << "not a sum: " << q;
        return "";
    }
    for (int i = 0; i < 3; ++i) {
        const std::string path = "Panel/Answer" + std::to_string(i);
        const Platform::Node* label = gate.Find(path + "/Label");
        // With `right` false this takes the first button whose label is anything but the sum.
        if (label && label->text && (label->text->text == std::to_string(sum)) == right) return path;
    }
    ADD_FAILURE() << "no such answer button for " << q;
    return "";
}

}  // namespace Testing
