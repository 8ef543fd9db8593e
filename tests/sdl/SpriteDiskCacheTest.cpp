#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "runtime/Assets.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"
#include "runtime/sdl/SpriteDiskCache.hpp"
#include "runtime/sdl/SpriteTextures.hpp"
#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

// The art version that counts as current here; a file encoded under another one, such as "6-abc",
// has to be painted again.
constexpr const char* kVersion = "7-abc";

// A 30 x 20 sprite whose painter counts its calls: a clear margin, flat colour and a gradient,
// so that both runs and single pixels are kept.
struct CountedSprite {
    // The painter captures this object's address, so a CountedSprite must stay where it was built:
    // a copy's painter would still count in the original.
    CountedSprite() {
        info.name = "counted";
        info.width = 30;
        info.height = 20;
        info.frameCount = 2;
        info.paint = [this](Image& img, const PaintRequest& r) {
            ++painted;
            // Rows 0 and 1 stay untouched as the clear margin. At scale 2 the image is 60 x 40, so
            // columns 0 to 29 are flat and 30 to 59 the gradient.
            for (int y = 2; y < img.height; ++y) {
                for (int x = 0; x < img.width; ++x) {
                    std::uint8_t* p = img.pixel(x, y);
                    bool flat = x < img.width / 2;
                    // The cast wraps past 255: column 59 of frame 1 gives 59 * 7 + 50 = 463, kept
                    // as 207. The frame number is part of the sum so that two frames never hold
                    // the same pixels.
                    p[0] = flat ? 200 : static_cast<std::uint8_t>(x * 7 + r.frame * 50);
                    p[1] = flat ? 40 : static_cast<std::uint8_t>(y * 11);
                    p[2] = static_cast<std::uint8_t>(r.antialias ? 90 : 10);
                    p[3] = static_cast<std::uint8_t>(flat ? 255 : 128 + x);
                }
            }
        };
    }
    // Can be const although the count rises, because the painter changes it through its own
    // captured pointer. Scale 2.0 and anti-aliasing are fixed here and must agree with picture()
    // and key(), or the tests would look for a file under the wrong key.
    PaintedFrame paint(SpriteDiskCache* cache, const std::string& version = kVersion,
                       int frame = 1) const {
        return PaintedFrame::Paint(info, frame, 2.0, true, TextureFormats{}, nullptr, cache,
                                   version);
    }
    // The picture as its painter paints it.
    Image picture(int frame = 1) {
        // Calls the painter directly, so this raises the count too; a test that compares counts
        // has to allow for it.
        Image img(60, 40);
        info.paint(img, PaintRequest{frame, 2.0, true});
        return img;
    }
    SpriteDiskCache::Key key(const std::string& version = kVersion, int frame = 1) const {
        return SpriteDiskCache::Key{version, info.name, frame, SpriteTextures::ScaleKey(2.0), true};
    }
    SpriteInfo info;
    int painted = 0;
};

std::string ReadBytes(const std::string& path) {
    // A file that cannot be opened reads as an empty string, which then fails the comparison in
    // the test.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SpriteDiskCache, ASecondPaintTakesTheSamePixelsFromDisk) {
    TempDir dir;
    CountedSprite sprite;
    // Without a cache this is the reference picture, and the painter's first call.
    PaintedFrame painted = sprite.paint(nullptr);
    ASSERT_TRUE(painted.painted());
    ASSERT_FALSE(painted.pixels.empty());
    ASSERT_EQ(sprite.painted, 1);

    SpriteDiskCache first(dir.file("sprites"));
    PaintedFrame stored = sprite.paint(&first);
    EXPECT_EQ(sprite.painted, 2);
    EXPECT_EQ(first.stored(), 1);
    EXPECT_TRUE(fs::exists(first.pathOf(sprite.key())));

    // A new object on the same folder has nothing in memory from the first, so an unchanged count
    // of 2 means the pixels came from the file.
    SpriteDiskCache second(dir.file("sprites"));  // as a later run would
    PaintedFrame loaded = sprite.paint(&second);
    EXPECT_EQ(sprite.painted, 2) << "painted again instead of read";
    EXPECT_EQ(second.loaded(), 1);
    ASSERT_TRUE(loaded.painted());
    EXPECT_EQ(loaded.pixels.unpacked(), painted.pixels.unpacked());
    EXPECT_EQ(loaded.format, painted.format);
    EXPECT_EQ(loaded.part.x, painted.part.x);
    EXPECT_EQ(loaded.part.y, painted.part.y);
    EXPECT_EQ(loaded.part.h, painted.part.h);
    EXPECT_EQ(loaded.opaque, painted.opaque);
    EXPECT_TRUE(second.takeNotes().empty());

    // No version (sprites of a test, or art that names none): nothing is kept or read.
    PaintedFrame unversioned = sprite.paint(&second, "");
    EXPECT_EQ(sprite.painted, 3);
    EXPECT_EQ(second.stored(), 0);
}

// Every file that cannot be trusted is painted again and replaced with a sound one; only
// damage to a file of the current version is worth a log line.
TEST(SpriteDiskCache, UntrustedFilesArePaintedAgainAndReplaced) {
    CountedSprite sprite;
    const std::string good = SpriteDiskCache::Encode(sprite.key(), sprite.picture());
    Image other(50, 40);  // the sprite is 60 x 40 at this scale
    other.rgba.assign(other.rgba.size(), 9);
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        bool noted;
    };
    // A note is expected only where the header still matches the key but the rest is damaged. The
    // cut at 14 bytes falls inside the version text: that starts at byte 12, after 8 bytes and a
    // 4-byte length, so only "7-" is left and the file cannot be told to be of the current
    // version.
    const Case cases[] = {
        {"a flipped pixel byte",
         [&] {
             std::string b = good;
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x40);
             return b;
         },
         true},
        {"cut short in the pixels", [&] { return good.substr(0, good.size() / 2); }, true},
        {"cut short in the header", [&] { return good.substr(0, 14); }, false},
        {"cut short by its checksum", [&] { return good.substr(0, good.size() - 3); }, true},
        {"empty", [] { return std::string(); }, false},
        {"an older art version",
         [&] { return SpriteDiskCache::Encode(sprite.key("6-abc"), sprite.picture()); }, false},
        {"another frame's picture",
         [&] { return SpriteDiskCache::Encode(sprite.key(kVersion, 0), other); }, false},
        {"another size", [&] { return SpriteDiskCache::Encode(sprite.key(), other); }, false},
        {"not a picture at all", [] { return std::string(5000, 'x'); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        SpriteDiskCache cache(dir.file("sprites"));
        std::string path = cache.pathOf(sprite.key());
        // The cache has stored nothing yet and an output stream makes no folders, so the one for
        // the planted file is made here.
        fs::create_directories(fs::path(path).parent_path());
        WriteBytes(path, c.bytes());
        // Read after c.bytes(), since the older version's case calls picture() and so raises the
        // count itself.
        int before = sprite.painted;
        PaintedFrame frame = sprite.paint(&cache);
        EXPECT_EQ(sprite.painted, before + 1) << "trusted";
        EXPECT_TRUE(frame.painted());
        // Encoding the same key and pixels gives the same bytes, so the replacement can be
        // compared whole. A plain EXPECT_TRUE keeps binary data out of the failure message.
        EXPECT_TRUE(ReadBytes(path) == good) << "not replaced";
        EXPECT_EQ(cache.takeNotes().size(), c.noted ? 1u : 0u);
        // The replaced file must be alone in its folder, with no half-written or temporary file
        // beside it.
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(path).parent_path())) {
            EXPECT_EQ(e.path().string(), path) << "left behind";
        }
    }
}

TEST(SpriteDiskCache, AFolderThatCannotBeWrittenIsLoggedOnceAndPaintingGoesOn) {
    TempDir dir;
    // A plain file in the folder's place stops it from being created whatever rights the user
    // running the tests has.
    std::string blocked = dir.write("sprites", "a file where the folder should be");
    SpriteDiskCache cache(blocked);
    CountedSprite sprite;
    PaintedFrame first = sprite.paint(&cache, kVersion, 0);
    // Another frame has another key, so this is a second failed attempt to keep a file, yet only
    // one note may come of both.
    PaintedFrame second = sprite.paint(&cache, kVersion, 1);
    EXPECT_TRUE(first.painted());
    EXPECT_TRUE(second.painted());
    EXPECT_EQ(sprite.painted, 2);
    EXPECT_EQ(cache.stored(), 0);
    std::vector<std::string> notes = cache.takeNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("cannot be kept in " + blocked), std::string::npos) << notes[0];
    EXPECT_TRUE(cache.takeNotes().empty());
}

TEST(SpriteDiskCache, LivesUnderTheUsersCacheFolder) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointers that getenv returned.
    std::string savedXdg = xdg != nullptr ? xdg : "";
    std::string savedHome = home != nullptr ? home : "";

    setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SpriteDiskCache::DefaultFolder(), "/somewhere/cache/tessera/sprites");
    setenv("XDG_CACHE_HOME", "relative/cache", 1);  // ignored, as the XDG rules say
    EXPECT_EQ(SpriteDiskCache::DefaultFolder(), "/home/player/.cache/tessera/sprites");
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(SpriteDiskCache::DefaultFolder(), "/home/player/.cache/tessera/sprites");
    unsetenv("HOME");
    EXPECT_EQ(SpriteDiskCache::DefaultFolder(), "");

    setenv("HOME", savedHome.c_str(), 1);
    // The variable was unset above, so it needs setting again only if it had a value before.
    if (xdg != nullptr) {
        setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
    }
}

// The game's loading screen in a window (SDL's dummy video driver), shot after a few frames.
Image ShootLoadingScreen(const TempDir& dir, const std::string& shot) {
    // Shots taken with the same TempDir share its cache and save folders, which is how a later run
    // finds what an earlier one kept.
    ProgramResult run = RunProgram({TESSERA_BINARY, "--frames", "3", "--save-dir", dir.file("save"),
                                    "--screenshot", dir.file(shot)},
                                   {"XDG_CACHE_HOME=" + dir.file("cache")}, 60);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string why;
    std::optional<Image> image = LoadPng(dir.file(shot), &why);
    EXPECT_TRUE(image) << why;
    return image.value_or(Image());
}

// The kept file of a sprite's frame under a cache folder (of whatever scale).
std::string KeptFile(const fs::path& folder, const std::string& name) {
    // Returns the first match, or an empty string if there is none; a folder that does not exist
    // makes the iterator throw.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        if (e.path().filename() == name) {
            return e.path().string();
        }
    }
    return {};
}

// A second start shows what the first painted, and takes it from the cache: a kept picture
// changed behind the game's back (as a valid file of the same key) is what the window shows;
// a damaged one is said once and painted again.
TEST(SpriteDiskCache, ASecondStartInTheWindowShowsTheKeptPictures) {
    TempDir dir;
    Image painted = ShootLoadingScreen(dir, "painted.png");
    std::string logo = KeptFile(dir.file("cache"), "loading_logo-0.px");
    ASSERT_FALSE(logo.empty()) << "the loading logo was not kept";
    Image kept = ShootLoadingScreen(dir, "kept.png");
    EXPECT_TRUE(kept.rgba == painted.rgba) << "the kept pictures differ from the painted ones";

    // The file's key, read from its header: the art version and the sprite's name as text
    // (each after its length), then frame, scale, anti-aliasing, width and height.
    std::string bytes = ReadBytes(logo);
    const std::string firstKept = bytes;
    auto u32 = [&bytes](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        }
        return v;
    };
    std::size_t at = 8;
    SpriteDiskCache::Key key;
    key.artVersion = bytes.substr(at + 4, u32(at));
    at += 4 + key.artVersion.size();
    key.sprite = bytes.substr(at + 4, u32(at));
    at += 4 + key.sprite.size();
    key.frame = static_cast<int>(u32(at));
    key.scaleKey = static_cast<int>(u32(at + 4));
    key.antialias = u32(at + 8) != 0;
    Image green(static_cast<int>(u32(at + 12)), static_cast<int>(u32(at + 16)));
    for (std::size_t i = 0; i < green.rgba.size(); i += 4) {
        green.rgba[i + 1] = 255;
        green.rgba[i + 3] = 255;
    }
    WriteBytes(logo, SpriteDiskCache::Encode(key, green));
    Image changed = ShootLoadingScreen(dir, "changed.png");
    ASSERT_EQ(changed.width, painted.width);
    ASSERT_GT(changed.width, 0);
    const std::uint8_t* centre = changed.pixel(changed.width / 2, changed.height / 2);
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(centre[1], 255);
    EXPECT_EQ(centre[2], 0);

    // A damaged file is said once, and the logo painted again shows as the first start's.
    std::string damaged = firstKept;
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x40);
    WriteBytes(logo, damaged);
    ProgramResult run = RunProgram({TESSERA_BINARY, "--frames", "3", "--save-dir", dir.file("save"),
                                    "--screenshot", dir.file("again.png")},
                                   {"XDG_CACHE_HOME=" + dir.file("cache")}, 60);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string log = run.out + run.err;
    std::size_t noted = log.find("loading_logo");
    ASSERT_NE(noted, std::string::npos) << log;
    EXPECT_NE(log.find("was damaged: it is painted again and replaced", noted), std::string::npos)
        << log;
    std::string why;
    std::optional<Image> again = LoadPng(dir.file("again.png"), &why);
    ASSERT_TRUE(again) << why;
    EXPECT_TRUE(again->rgba == painted.rgba);
}

}  // namespace
}  // namespace tessera
