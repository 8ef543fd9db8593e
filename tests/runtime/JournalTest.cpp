#include <gtest/gtest.h>

#include <string>

#include "runtime/Journal.hpp"

namespace tessera {
namespace {

// A short run keeps every entry in order; a long one that nobody drains keeps only a bounded
// tail, its newest entries, in its history and in what the next drain returns.
TEST(JournalTest, KeepsEverythingOfAShortRunAndATailOfALongOne) {
    Journal journal;
    for (std::size_t i = 0; i < Journal::kKept; ++i) {
        journal.add(Journal::kSounds, std::to_string(i));
    }
    ASSERT_EQ(journal.history(Journal::kSounds).size(), Journal::kKept);
    EXPECT_EQ(journal.history(Journal::kSounds).front(), "0");
    EXPECT_EQ(journal.entries(Journal::kSounds).size(), Journal::kKept);

    const std::size_t total = 50 * Journal::kKept + 7;
    for (std::size_t i = Journal::kKept; i < total; ++i) {
        journal.add(Journal::kSounds, std::to_string(i));
        ASSERT_LE(journal.history(Journal::kSounds).size(), 2 * Journal::kKept);
    }
    for (const auto* tail :
         {&journal.history(Journal::kSounds), &journal.entries(Journal::kSounds)}) {
        ASSERT_GE(tail->size(), Journal::kKept);
        EXPECT_EQ(tail->back(), std::to_string(total - 1));
        EXPECT_EQ(tail->front(), std::to_string(total - tail->size())) << "newest, in order";
    }
    auto drained = journal.drain();
    EXPECT_EQ(drained[Journal::kSounds].back(), std::to_string(total - 1));
    EXPECT_TRUE(journal.entries(Journal::kSounds).empty());
    EXPECT_FALSE(journal.history(Journal::kSounds).empty()) << "draining keeps the history";
}

}  // namespace
}  // namespace tessera
