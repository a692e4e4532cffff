#pragma once
#include <string>

namespace Testing {

struct ProgramResult {
    // the exit status, or -1 when the program did not exit by itself
    int status;
    // standard output and standard error together
    std::string output;
};

// Runs `command` through the shell, standard error folded into the output.
ProgramResult RunProgram(const std::string& command);

}  // namespace Testing
