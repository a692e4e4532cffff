/*
 * Starts the opener program as a child process and reports whether it started, not whether the
 * address opened. A detached thread collects the exit status, so the caller does not block.
 */
#include "platform/device/DesktopAddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/support/Log.h"

extern char** environ;

namespace Platform {

DesktopAddressOpener::DesktopAddressOpener(std::vector<std::string> storeSchemes, std::string program)
    : AddressOpener(std::move(storeSchemes)), m_program(std::move(program)) {}

bool DesktopAddressOpener::Launch(const std::string& address) {
    // argv takes non-const pointers, hence the local copies.
    std::string program = m_program;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number rather than setting errno.
    if (failed != 0) {
        Log::Warning("cannot start " + m_program + " to open an address: " + std::strerror(failed));
        return false;
    }
    Log::Info("open address " + address);
    // the opener hands over to the browser and ends soon; nobody waits for it
    std::thread([pid] {
        int status = 0;
        // Waits again after a signal; otherwise the ended child could remain a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace Platform
