/*
 * Describes the game's sprites in one constant table and registers them, together with the
 * background images, fonts and sounds, with the asset registry. RegisterGameArt turns each table
 * row into a SpriteInfo through Make, which also attaches the painter found under the row's name,
 * and stores the id it gets back in the matching GameArt field. No picture is painted and no sound
 * is made here; the registry receives functions for that. A new sprite needs a field in GameArt, a
 * row in the table and an entry under the same name in the painter table.
 */
#include "art/GameArt.hpp"

#include "art/ArtSourceHash.hpp"
#include "art/Painters.hpp"
#include "art/Sounds.hpp"
#include "runtime/Assets.hpp"

namespace tessera {

namespace {

// The point of the picture that lies on the sprite's position; Make turns it into numbers.
enum class Origin { Centre, TopCentre, TopLeft };

struct SpriteSpec {
    // A pointer to a GameArt field, so the table itself says where each id goes and one loop can
    // fill them all. A field that no row names keeps kNoSprite.
    SpriteId GameArt::*slot;
    const char* name;
    int width;
    int height;
    Origin origin;
    int frames;
    // The last two members have defaults, so most rows stop at the frame count. A row that sets
    // vector has to write nineSlice as well, as the title does with 40, 0, true.
    int nineSlice = 0;
    bool vector = false;
};

// Every sprite's fixed metrics. Tiles are 40 x 40; tiles, squares, buttons, the title, the
// rate-app panel and the completed sign are placed by their centre, world and level panels by
// the centre of their top edge, background images and layers by their top-left corner.
constexpr SpriteSpec kSprites[] = {
    {&GameArt::loadingLogo, "loading_logo", 220, 220, Origin::Centre, 1},
    {&GameArt::solutionTile, "solution_tile", 40, 40, Origin::Centre, kWorldCount},
    {&GameArt::blockSquare, "block_square", 40, 40, Origin::Centre, 1},
    {&GameArt::blockSquareMask, "block_square_mask", 40, 40, Origin::Centre, 1},
    {&GameArt::blockShadow, "block_shadow", 56, 56, Origin::Centre, 1},
    {&GameArt::blockBorder, "block_border", 40, 40, Origin::Centre, kBorderDirectionCount},
    {&GameArt::boardFrame, "board_frame", 120, 120, Origin::TopLeft, 1, 24},
    {&GameArt::gameBackButton, "game_back_button", 44, 44, Origin::Centre, 2 * kWorldCount},
    {&GameArt::gameHintButton, "game_hint_button", 40, 40, Origin::Centre, 2 * kWorldCount},
    {&GameArt::gameResetButton, "game_reset_button", 40, 40, Origin::Centre, 2 * kWorldCount},
    {&GameArt::levelCompletedSign, "level_completed_sign", 320, 80, Origin::Centre, 2},
    {&GameArt::title, "title", 420, 200, Origin::Centre, 40, 0, true},
    {&GameArt::buttonPlay, "button_play", 200, 80, Origin::Centre, 2},
    {&GameArt::buttonSound, "button_sound", 44, 44, Origin::Centre, 2},
    {&GameArt::worldPanel, "world_panel", 360, 200, Origin::TopCentre, kWorldCount},
    {&GameArt::worldPanelLocked, "world_panel_locked", 360, 200, Origin::TopCentre, 1},
    {&GameArt::worldPanelClicked, "world_panel_clicked", 360, 200, Origin::TopCentre, 1},
    {&GameArt::worldBackButton, "world_back_button", 44, 44, Origin::Centre, 2},
    {&GameArt::levelPanel, "level_panel", 108, 92, Origin::TopCentre, kWorldCount},
    {&GameArt::levelPadlock, "level_padlock", 108, 92, Origin::TopCentre, 1},
    {&GameArt::levelPanelClicked, "level_panel_clicked", 108, 92, Origin::TopCentre, 1},
    {&GameArt::levelSolvedMark, "level_solved_mark", 30, 30, Origin::Centre, kWorldCount},
    {&GameArt::levelNextMark, "level_next_mark", 108, 92, Origin::TopCentre, 1},
    {&GameArt::worldNewBadge, "world_new_badge", 80, 36, Origin::Centre, 1},
    {&GameArt::levelBackButton, "level_back_button", 44, 44, Origin::Centre, 2 * kWorldCount},
    {&GameArt::rateAppPanel, "rate_app_panel", 400, 380, Origin::Centre, 1},
    {&GameArt::rateNowButton, "rate_now_button", 240, 64, Origin::Centre, 2},
    {&GameArt::maybeLaterButton, "maybe_later_button", 56, 56, Origin::Centre, 2},
    {&GameArt::clearDataButton, "clear_data_button", 200, 64, Origin::Centre, 2},
    {&GameArt::gridArea, "grid_area", 1, 1, Origin::TopLeft, 1},
    {&GameArt::adBanner, "ad_banner", 320, 50, Origin::TopLeft, 1, 8},
    {&GameArt::interstitialCard, "interstitial_card", 360, 640, Origin::TopLeft, 1, 48},
};

// The background images are square and share their origin and frame count, so a name and a size
// are enough.
struct BackgroundSpec {
    const char* name;
    int size;
};
constexpr BackgroundSpec kBackgroundImages[3] = {
    {"background_image_0", 24}, {"background_image_1", 40}, {"background_image_2", 64}};
// The frame count of each background image.
constexpr int kBackgroundColours = 6;

// The width and height must agree with the coordinates written into the sprite's painter, which
// are fixed numbers for that picture size.
SpriteInfo Make(const char* name, int w, int h, Origin origin, int frames, int nineSlice,
                bool vector) {
    SpriteInfo info;
    info.name = name;
    info.width = w;
    info.height = h;
    info.frameCount = frames;
    info.nineSlice = nineSlice;
    info.vector = vector;
    // The box covers the whole picture, from its top-left corner.
    info.box = SpriteBox{0, 0, w, h};
    switch (origin) {
        case Origin::Centre:
            info.originX = w / 2.0;
            info.originY = h / 2.0;
            break;
        case Origin::TopCentre:
            // Only x is set, as the top edge is y 0: a level panel 108 wide gets 54. TopLeft sets
            // neither and leaves the origin as SpriteInfo starts it.
            info.originX = w / 2.0;
            break;
        case Origin::TopLeft:
            break;
    }
    // The name is the only link to the painter. A misspelt one raises no error; the sprite just
    // stays transparent.
    info.paint = PainterFor(name);
    return info;
}

}  // namespace

GameArt RegisterGameArt(AssetRegistry& assets) {
    GameArt art;
    // Raise the number when the pictures change in a way the sources' hash cannot see (the
    // fonts or libraries they are painted with).
    assets.setArtVersion(std::string("1-") + TESSERA_ART_SOURCE_HASH);
    for (const SpriteSpec& s : kSprites) {
        // Writes the new id through the row's member pointer, so the order of the rows need not
        // follow the order of the fields.
        art.*(s.slot) = assets.addSprite(
            Make(s.name, s.width, s.height, s.origin, s.frames, s.nineSlice, s.vector));
    }
    for (int i = 0; i < 3; ++i) {
        const BackgroundSpec& b = kBackgroundImages[i];
        // The index is the size number, so the table's order decides which picture
        // backgroundImages[0] to [2] hold.
        art.backgroundImages[static_cast<std::size_t>(i)] = assets.addSprite(
            Make(b.name, b.size, b.size, Origin::TopLeft, kBackgroundColours, 0, false));
    }
    art.levelCompletedNumberFont = assets.addFont(FontInfo{"level_completed_number", 64, true});
    art.worldNameFont = assets.addFont(FontInfo{"world_name", 34, true});
    art.worldDetailsFont = assets.addFont(FontInfo{"world_details", 22, true});
    art.worldHintFont = assets.addFont(FontInfo{"world_hint", 19, true});
    art.levelPanelFont = assets.addFont(FontInfo{"level_panel", 30, true});
    art.smallFont = assets.addFont(FontInfo{"small", 14, false});
    for (int n = 0; n < kSoundCount; ++n) {
        // n is captured by value because the function can run after this loop has ended, when a
        // reference to n would dangle. The index is also the sound number listed in GameArt.
        art.sounds[static_cast<std::size_t>(n)] =
            assets.addSound([n] { return SynthesizeSound(n); });
    }
    return art;
}

}  // namespace tessera
