/*
 * Starts ordinary commands in place of the system's link opener and checks both stages at which
 * one can fail: open() reports a program that cannot start, while reap() logs one that started and
 * then failed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "runtime/Journal.hpp"
#include "runtime/sdl/UrlOpener.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

// Reaps until `done` holds or five seconds have passed.
template <class Done>
bool ReapUntil(UrlOpener& opener, Log& log, Done done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        opener.reap(&log);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One more reap after the wait: `done` may hold, as when the file already exists, before the
    // finished process has been collected.
    opener.reap(&log);
    return done();
}

TEST(UrlOpenerTest, PassesTheLinkAsOneArgumentWithoutAShell) {
    testing::TempDir dir;
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    // `touch` stands in for the opener: it makes one file named exactly like its argument.
    UrlOpener opener("touch");
    // A shell would split this at the space and act on the other signs; passed whole, it names a
    // single file.
    std::string link = dir.file("a b;echo c>d&&$(x)");
    std::string why;
    ASSERT_TRUE(opener.open(link, &why)) << why;
    EXPECT_TRUE(ReapUntil(opener, log, [&] { return std::filesystem::exists(link); }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(journal.history(Journal::kLog).empty());
}

TEST(UrlOpenerTest, ReportsOpenersThatCannotStartOrFail) {
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    std::string why;
    UrlOpener missing("no-such-opener-for-tessera");
    EXPECT_FALSE(missing.open("https://example.invalid/", &why));
    EXPECT_NE(why.find("no-such-opener-for-tessera cannot be started"), std::string::npos) << why;
    EXPECT_FALSE(UrlOpener("touch").open("", &why));

    // `false` starts normally and exits with 1, so open() succeeds and the failure shows only when
    // reaped.
    UrlOpener failing("false");
    ASSERT_TRUE(failing.open("https://example.invalid/", &why)) << why;
    EXPECT_TRUE(ReapUntil(failing, log, [&] { return !journal.history(Journal::kLog).empty(); }));
    EXPECT_EQ(journal.history(Journal::kLog).at(0),
              "The system's opener could not open the link https://example.invalid/");
}

}  // namespace
}  // namespace tessera
