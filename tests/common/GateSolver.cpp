#include "tests/common/GateSolver.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/scene/Node.h"

namespace Testing {
namespace {
int NumberOf(const std::string& word) {
    static constexpr std::array<const char*, 10> kWords{"zero", "one", "two",   "three", "four",
                                                        "five", "six", "seven", "eight", "nine"};
    for (size_t i = 0; i < kWords.size(); ++i)
        if (word == kWords[i]) return int(i);
    ADD_FAILURE() << "not a number word: " << word;
    return -100;
}
}  // namespace

std::string GateAnswerButton(const Platform::Node& gate, bool right) {
    const Platform::Node* question = gate.Find("Panel/Question");
    if (!question || !question->text) {
        ADD_FAILURE() << "the gate has no question";
        return "";
    }
    const std::string& q = question->text->text;
    const size_t is = q.find("what is "), plus = q.find(" plus "), mark = q.find('?');
    if (is == std::string::npos || plus == std::string::npos || mark == std::string::npos) {
        ADD_FAILURE() << "not a sum: " << q;
        return "";
    }
    const int sum = NumberOf(q.substr(is + 8, plus - is - 8)) + NumberOf(q.substr(plus + 6, mark - plus - 6));
    for (int i = 0; i < 3; ++i) {
        const std::string path = "Panel/Answer" + std::to_string(i);
        const Platform::Node* label = gate.Find(path + "/Label");
        if (label && label->text && (label->text->text == std::to_string(sum)) == right) return path;
    }
    ADD_FAILURE() << "no such answer button for " << q;
    return "";
}

}  // namespace Testing
