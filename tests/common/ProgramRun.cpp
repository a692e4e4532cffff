/*
 * Runs a shell command to its end and collects what it printed and how it exited.
 */
#include "tests/common/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace Testing {

ProgramResult RunProgram(const std::string& command) {
    const std::string folded = command + " 2>&1";
    std::FILE* pipe = ::popen(folded.c_str(), "r");
    ProgramResult run{-1, {}};
    if (!pipe) return run;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    // Closed only after reading to the end, since a program still writing to a closed pipe would
    // be killed by a signal.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace Testing
