#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Paths.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera::testing {
namespace {

namespace fs = std::filesystem;

// Sets (or, given null, unsets) an environment variable until the end of the scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(name, value);
    }
    ~ScopedVariable() { Set(name_, old_ ? old_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

std::string AccountHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

// The save folder for every shape of the environment. The data-folder standard ignores a
// relative XDG_DATA_HOME; a HOME that is missing, empty or relative gives way to the account's
// home folder, so that saves never land wherever the game happened to be started.
TEST(Folders, TheSaveFolderFollowsTheEnvironment) {
    const std::string account = AccountHome() + "/.local/share/tessera";
    struct Case {
        const char* name;
        const char* xdg;
        const char* home;
        const char* commandLine;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", "/srv/data", "/home/p", "", "/srv/data/tessera"},
        {"XDG_DATA_HOME unset", nullptr, "/home/p", "", "/home/p/.local/share/tessera"},
        {"XDG_DATA_HOME empty", "", "/home/p", "", "/home/p/.local/share/tessera"},
        {"XDG_DATA_HOME relative", "data/here", "/home/p", "", "/home/p/.local/share/tessera"},
        {"--save-dir first", "/srv/data", "/home/p", "mine", "mine"},
        {"HOME unset", nullptr, nullptr, "", account},
        {"HOME empty", "", "", "", account},
        {"HOME relative", "rel", "home/p", "", account},
        {"HOME unset, XDG_DATA_HOME set", "/srv/data", nullptr, "", "/srv/data/tessera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(ResolveSaveDir(c.commandLine), c.expected);
    }
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// A first start as a user makes it, from a folder of its own with this environment: the game
// runs headless for a few frames and writes the progress of a first start.
struct Start {
    TempDir root;
    std::string run(const std::string& environment, const std::string& program,
                    const std::string& arguments = "") const {
        fs::create_directories(root.path() / "cwd");
        std::string command = "cd '" + root.file("cwd") + "' && env -u XDG_DATA_HOME " +
                              environment + " '" + program + "' --headless --quiet --frames 3 " +
                              arguments + " 2>&1";
        return std::system(command.c_str()) == 0 ? "" : "failed: " + command;
    }
    // The worlds of the progress file in a folder below the root, or -1 when there is none.
    int worldsSavedIn(const std::string& folder) const {
        std::string text = root.read(folder + "/game_progress_new.ini");
        return text.empty() ? -1 : CountOf(text, "[world_");
    }
};

// The running program saves where the environment says, and nowhere else.
TEST(Folders, TheProgramSavesWhereTheEnvironmentSays) {
    struct Case {
        const char* name;
        std::string environment;  // "@" stands for the root folder of the run
        const char* savedIn;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME unset", "HOME=@/home", "home/.local/share/tessera"},
        {"XDG_DATA_HOME empty", "HOME=@/home XDG_DATA_HOME=", "home/.local/share/tessera"},
        {"XDG_DATA_HOME relative", "HOME=@/home XDG_DATA_HOME=xdg", "home/.local/share/tessera"},
        {"XDG_DATA_HOME set", "HOME=@/home XDG_DATA_HOME=@/xdg", "xdg/tessera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start s;
        std::string environment = c.environment;
        for (std::size_t at; (at = environment.find('@')) != std::string::npos;) {
            environment.replace(at, 1, s.root.path().string());
        }
        ASSERT_EQ(s.run(environment, TESSERA_BINARY), "");
        EXPECT_GT(s.worldsSavedIn(c.savedIn), 0);
        EXPECT_TRUE(fs::is_empty(s.root.path() / "cwd")) << "nothing where it was started";
        for (const char* other : {"home/.local/share/tessera", "xdg/tessera"}) {
            if (other != std::string(c.savedIn)) {
                EXPECT_FALSE(fs::exists(s.root.path() / other)) << other;
            }
        }
    }
}

// The program finds its content: --data first, then the installed layout around the program
// (<prefix>/bin and <prefix>/share/tessera), then a data folder beside it. Each run here has
// the four-world test content where it looks, so the saved progress tells which was read.
TEST(Folders, TheProgramFindsItsContent) {
    const fs::path content = fs::path(TESSERA_TEST_FIXTURES_DIR) / "save" / "basic";
    const int testWorlds = 4;
    struct Case {
        const char* name;
        const char* contentIn;  // below the root
        bool dataOption;
    };
    const Case cases[] = {
        {"--data", "mine", true},
        {"installed", "share/tessera", false},
        {"beside the program", "bin/data", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.contentIn == std::string("bin/data") &&
            fs::exists(fs::path(TESSERA_TEST_INSTALLED_DATA_DIR) / "levels.ini")) {
            continue;  // an installed game's content comes first
        }
        Start s;
        fs::create_directories(s.root.path() / "bin");
        fs::path program = s.root.path() / "bin" / "tessera";
        std::error_code linked;
        fs::create_hard_link(TESSERA_BINARY, program, linked);
        if (linked) {
            fs::copy_file(TESSERA_BINARY, program);
        }
        fs::create_directories(s.root.path() / c.contentIn);
        fs::copy(content, s.root.path() / c.contentIn);
        std::string arguments = "--save-dir '" + s.root.file("save") + "'";
        if (c.dataOption) {
            arguments += " --data '" + s.root.file(c.contentIn) + "'";
        }
        ASSERT_EQ(s.run("HOME=" + s.root.file("home"), program.string(), arguments), "");
        EXPECT_EQ(s.worldsSavedIn("save"), testWorlds);
    }
}

}  // namespace
}  // namespace tessera::testing
