#pragma once

#include <string>
#include <vector>

namespace tessera::testing {

// What a run of a program left: its exit code (-1 when it had to be killed, -2 when it could
// not be started) and what it wrote.
struct ProgramResult {
    int exitCode = -2;
    std::string out;
    std::string err;
};

// Runs a program with these arguments (argv[0] first), its environment extended or changed by
// `env` ("NAME=value"), its input empty; kills it after `timeoutSeconds`.
ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& env = {}, int timeoutSeconds = 60);

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

}  // namespace tessera::testing
