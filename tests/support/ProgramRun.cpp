/*
 * Runs a program as a child process and collects its exit code and output. RunProgram prepares the
 * streams, arguments and environment, spawns the child, lets Wait see it to its end, and only then
 * reads what it wrote. Output goes to files, so a child that writes a lot can't stall on a full
 * pipe while the parent waits.
 */
#include "tests/support/ProgramRun.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "tests/support/TempDir.hpp"

extern char** environ;

namespace tessera::testing {

namespace {

std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    for (const std::string& change : changes) {
        // The name keeps its '=', so "PATH=x" replaces "PATH=/bin" but leaves "PATHS=y" alone. A
        // change must contain '='.
        std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(env, [&name](const std::string& e) { return e.rfind(name, 0) == 0; });
        env.push_back(change);
    }
    return env;
}

// The pointers borrow the strings' buffers, so the vector must outlive them unchanged. The closing
// null marks the end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

// Waits for the child, killing it when the time is up; its exit code, or -1 when killed.
int Wait(pid_t pid, int timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // The blocking waitpid after SIGKILL reaps the child, so no zombie stays behind.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal of its own also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         int timeoutSeconds) {
    TempDir streams;
    std::string out = streams.file("out");
    std::string err = streams.file("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = Environment(env);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(environment);
    pid_t pid = 0;
    ProgramResult result;
    // When the spawn fails, exitCode keeps its initial -2.
    if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) {
        result.exitCode = Wait(pid, timeoutSeconds);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = streams.read("out");
    result.err = streams.read("err");
    return result;
}

// A final line break adds no empty line, but blank lines inside count: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tessera::testing
