/*
 * Flushes the C streams by hand, then ends the process through _Exit, which runs no destructors or
 * atexit handlers.
 */
#include "app/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace App {

void ProcessEnd::Exit(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace App
