/*
 * Starts the opener as a child process and returns without waiting for it, so success means only
 * that it started. Each child is remembered with its link until reap finds it ended.
 */
#include "runtime/sdl/UrlOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "runtime/Journal.hpp"

extern char** environ;

namespace tessera {

UrlOpener::~UrlOpener() {
    reap(nullptr);
}

bool UrlOpener::open(const std::string& url, std::string* error) {
    if (url.empty()) {
        *error = "the link is empty";
        return false;
    }
    std::string program = program_;
    // The argument array needs writable strings, hence the copies.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error code is the return value, not errno.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        *error = program_ + " cannot be started: " + std::strerror(rc);
        return false;
    }
    children_.push_back(Child{pid, url});
    return true;
}

void UrlOpener::reap(Log* log) {
    std::erase_if(children_, [log](const Child& c) {
        int status = 0;
        pid_t done = waitpid(c.pid, &status, WNOHANG);
        if (done == 0) {
            return false;  // still running
        }
        // Only a normal exit with status 0 counts as success; a signal or a failed wait does not.
        bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && log != nullptr) {
            log->write("The system's opener could not open the link " + c.url);
        }
        return true;
    });
}

}  // namespace tessera
