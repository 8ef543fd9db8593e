#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace tessera {

class Log;

// Opens links with the system's opener (xdg-open), started directly with the link as its one
// argument, never through a shell. Finished openers are reaped on the next call of reap().
class UrlOpener {
  public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~UrlOpener();

    // False when the opener could not be started.
    bool open(const std::string& url, std::string* error);
    // Collects openers that have ended; logs those that failed.
    void reap(Log* log);

  private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    std::string program_;
    std::vector<Child> children_;
};

}  // namespace tessera
