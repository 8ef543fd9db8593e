/*
 * Runs the sprite sheet command headless, loads the PNG it wrote and checks it against the
 * registered art: the page must be large enough for the frames' total area and show several
 * colours. A second run with an unusable path checks the exit code for a failed write.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Options.hpp"
#include "app/SpriteSheet.hpp"
#include "art/GameArt.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

TEST(SpriteSheetTest, WritesEveryFrameIntoOnePicture) {
    testing::TempDir dir;
    Options options;
    options.headless = true;
    options.quiet = true;
    options.spriteSheet = dir.file("sheet.png");
    ASSERT_EQ(RunSpriteSheet(options), 0);
    std::string why;
    std::optional<Image> sheet = LoadPng(options.spriteSheet, &why);
    ASSERT_TRUE(sheet) << why;

    // Room for every frame at its own size: at least their total area.
    HeadlessBackend backend(Size{480, 854});
    Runtime rt(backend, SystemInfo{});
    RegisterGameArt(rt.assets());
    long long area = 0;
    for (SpriteId s = 0; s < rt.assets().spriteCount(); ++s) {
        const SpriteInfo* info = rt.assets().sprite(s);
        // Widened before multiplying, so the product is not computed in int.
        area += static_cast<long long>(info->width) * info->height * info->frameCount;
    }
    EXPECT_EQ(sheet->width, 2048);
    EXPECT_GE(static_cast<long long>(sheet->width) * sheet->height, area);
    EXPECT_LE(sheet->height, 16384);
    // Sprites and labels, not an empty page.
    std::set<std::uint32_t> colours;
    // Looks at every seventh pixel, 28 bytes apart, and stops once 16 colours are found; three are
    // enough to pass.
    for (std::size_t i = 0; i < sheet->rgba.size() && colours.size() < 16; i += 4 * 7) {
        colours.insert(static_cast<std::uint32_t>(sheet->rgba[i] << 16 | sheet->rgba[i + 1] << 8 |
                                                  sheet->rgba[i + 2]));
    }
    EXPECT_GE(colours.size(), 3u);

    // The parent folder does not exist, so the sheet cannot be written and the result is 2 instead
    // of 0.
    options.spriteSheet = dir.file("no-such-folder/sheet.png");
    EXPECT_EQ(RunSpriteSheet(options), 2);
}

}  // namespace
}  // namespace tessera
