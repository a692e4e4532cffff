// A window's frame buffer before anything is drawn into it.
#include <gtest/gtest.h>

#include <string>

#include "platform/window/Capture.h"
#include "platform/window/Window.h"

using namespace Platform;

// A first frame that covers the whole output draws no clear of its own: what the
// frame buffer holds before it is black, as the game draws its bars.
TEST(NewWindow, ItsFrameIsOpaqueBlackBeforeAnythingIsDrawn) {
    std::string error;
    const auto window = Window::Open({{270, 480}, "test", true, false}, error);
    ASSERT_TRUE(window) << error;
    FramePixels frame;
    ASSERT_TRUE(window->ReadWholeFrame(frame));
    ASSERT_EQ(frame.pixels.size(), size_t(270 * 480 * 4));
    size_t other = 0;
    for (size_t i = 0; i < frame.pixels.size(); i += 4)
        if (frame.pixels[i] != 0 || frame.pixels[i + 1] != 0 || frame.pixels[i + 2] != 0 || frame.pixels[i + 3] != 255)
            ++other;
    EXPECT_EQ(other, 0u) << "pixels not opaque black";
}
