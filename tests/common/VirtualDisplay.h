#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

// A virtual X display (Xvfb) of its own for window tests, and its screen read back.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // e.g. ":12"; empty when Xvfb could not start
    const std::string& Name() const { return m_name; }

    struct Box {
        int x, y, width, height;
    };
    // The first top-level window shown whose size is that; none when there is none.
    std::optional<Box> FindWindow(int width, int height) const;
    // The screen's pixels in `box` as RGBA8 rows, top first; empty when they cannot be read.
    std::vector<uint8_t> Read(const Box& box) const;

private:
    pid_t m_server = -1;
    std::string m_name;
};

}  // namespace Testing
