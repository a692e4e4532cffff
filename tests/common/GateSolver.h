#pragma once
#include <string>

namespace Platform {
class Node;
}

namespace Testing {

// Reads the grown-up gate's question ("... what is seven plus five?") off its
// node tree and answers as a reading adult would: the path, below the gate's
// root, of the number button showing the sum (`right`), or of one that does not.
std::string GateAnswerButton(const Platform::Node& gate, bool right);

}  // namespace Testing
