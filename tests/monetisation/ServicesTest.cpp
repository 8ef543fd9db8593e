#include <gtest/gtest.h>

#include "tests/monetisation/MonetisationStage.hpp"

namespace tessera::testing {
namespace {

// Phone platforms get the local ad and analytics services; the desktop and Tizen get none.
TEST(Services, InstalledOnlyOnPhonePlatforms) {
    const std::pair<OsKind, bool> cases[] = {{OsKind::Android, true},
                                             {OsKind::Ios, true},
                                             {OsKind::WinPhone, true},
                                             {OsKind::Tizen, false},
                                             {OsKind::Desktop, false}};
    for (const auto& [os, present] : cases) {
        MonetisationStage s(os);
        EXPECT_EQ(s.game.ads != nullptr, present) << OsKindName(os);
        EXPECT_EQ(s.game.analytics != nullptr, present) << OsKindName(os);
    }
}

}  // namespace
}  // namespace tessera::testing
