#pragma once
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace AppTesting {

struct GameResult {
    int status;
    std::string output;
};

// Runs the game binary with `args`, standard error folded into the output.
inline GameResult RunGame(const std::string& args) {
    const std::string command = std::string(PAVREL_GAME_BINARY) + " " + args + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    GameResult run{-1, {}};
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace AppTesting
