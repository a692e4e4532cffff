/*
 * Runs an Xvfb server as a child process and looks at its screen through Xlib. The constructor
 * spawns the server and waits on a pipe for the display number; the name made from it is what
 * FindWindow and Read connect to. Both open a connection of their own and close it on return, so
 * they share only that name. The destructor ends the server and reaps it.
 */
#include "tests/common/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

extern char** environ;

namespace Testing {
namespace {
// milliseconds Xvfb may take to say which display it took
constexpr int kStartTimeoutMs = 10000;

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;
}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // Xvfb picks a free display itself and writes its number to the pipe.
    const std::string fd = std::to_string(fds[1]);
    // 540 by 960 gives "540x960x24". The colour depth of 24 is what the shifts in Read rely on.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          screen.c_str(), "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps only the write end, whose number it was given as an argument.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    const int spawned = posix_spawnp(&m_server, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end: while it is open, a server that dies early gives
    // no end of file, and the loop below would sit out the timeout.
    close(fds[1]);
    if (spawned != 0) {
        m_server = -1;
        close(fds[0]);
        return;
    }
    std::string number;
    // Reads byte by byte until a newline, end of file or a wait that runs out, so "12\n" becomes
    // ":12". The timeout starts anew for each byte.
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, kStartTimeoutMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) m_name = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // After a failed pipe or spawn m_server is -1, and kill with -1 would signal every process
    // this user may signal.
    if (m_server <= 0) return;
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}

std::optional<VirtualDisplay::Box> VirtualDisplay::FindWindow(int width, int height) const {
    const DisplayPtr display(XOpenDisplay(m_name.c_str()));
    if (!display) return std::nullopt;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Box> found;
    if (!XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        // The children of the root window have coordinates relative to it, so the box can be
        // handed to Read as it is.
        if (XGetWindowAttributes(display.get(), children[i], &a) && a.map_state == IsViewable &&
            a.width == width && a.height == height)
            found = Box{a.x, a.y, a.width, a.height};
    }
    if (children) XFree(children);
    return found;
}

std::vector<uint8_t> VirtualDisplay::Read(const Box& box) const {
    const DisplayPtr display(XOpenDisplay(m_name.c_str()));
    if (!display) return {};
    // The box has to lie within the screen: X answers a rectangle reaching outside the root window
    // with a BadMatch error.
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), box.x, box.y,
                              unsigned(box.width), unsigned(box.height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<uint8_t> rgba(size_t(box.width) * size_t(box.height) * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x, out += 4) {
            // A pixel of 0x112233 gives the bytes 0x11, 0x22, 0x33; each cast drops the higher
            // bits. Alpha is set to opaque.
            const unsigned long pixel = XGetPixel(image, x, y);
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
            out[3] = 255;
        }
    XDestroyImage(image);
    return rgba;
}

}  // namespace Testing
