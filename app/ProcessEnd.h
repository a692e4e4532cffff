#pragma once
#include <memory>
#include <vector>

namespace App {

// The end of the game's process. What the operating system takes back at once
// (the window with the drawing driver's context and threads, the sound device,
// the scenes and their nodes) is handed over here instead of being torn down
// piece by piece, which would keep the player waiting for a game that has
// already gone. Whatever writes files (the engine's systems, the capture, a
// sound file) is finished before Exit; the storage lock goes with the process.
class ProcessEnd {
public:
    template <typename T>
    void Keep(std::unique_ptr<T> object) {
        if (object) m_kept.push_back(std::shared_ptr<T>(std::move(object)));
    }
    // Flushes the standard streams and ends the process with `code`; nothing kept is torn down.
    [[noreturn]] void Exit(int code);

private:
    std::vector<std::shared_ptr<void>> m_kept;
};

}  // namespace App
