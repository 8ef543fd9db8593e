#pragma once

#include <array>

#include "runtime/Types.hpp"

namespace tessera {

class AssetRegistry;

// Directions of the block outline pieces (frames of the border sprite): straight edges, outer
// corners where two edges of a cell meet, and inner corners where a block turns inwards.
enum BorderDirection : int {
    kBorderTop = 0,
    kBorderRight = 1,
    kBorderBottom = 2,
    kBorderLeft = 3,
    kBorderOuterTopLeft = 4,
    kBorderOuterTopRight = 5,
    kBorderOuterBottomRight = 6,
    kBorderOuterBottomLeft = 7,
    kBorderInnerTopLeft = 8,
    kBorderInnerTopRight = 9,
    kBorderInnerBottomRight = 10,
    kBorderInnerBottomLeft = 11,
    kBorderDirectionCount = 12,
};

inline constexpr int kWorldCount = 6;
inline constexpr int kSoundCount = 8;

// The ids of every sprite, font and sound of the game. Metrics exist without a renderer;
// painters run only when pixels are needed.
struct GameArt {
    SpriteId loadingLogo = kNoSprite;
    SpriteId solutionTile = kNoSprite;        // one frame per world, 40 x 40
    SpriteId blockSquare = kNoSprite;         // tinted with the block's colour
    SpriteId blockSquareMask = kNoSprite;     // the highlight drawn over a square
    SpriteId blockShadow = kNoSprite;         // under each square of a held block
    SpriteId blockBorder = kNoSprite;         // one frame per BorderDirection
    SpriteId boardFrame = kNoSprite;          // the game screen's second background layer
    SpriteId gameBackButton = kNoSprite;      // normal and pressed for each world
    SpriteId gameHintButton = kNoSprite;      // normal and pressed for each world
    SpriteId gameResetButton = kNoSprite;     // normal and pressed for each world
    SpriteId levelCompletedSign = kNoSprite;  // world 0, other worlds
    SpriteId title = kNoSprite;               // animates in, ends on the full title
    SpriteId buttonPlay = kNoSprite;          // normal, pressed
    SpriteId buttonSound = kNoSprite;         // on, off
    SpriteId worldPanel = kNoSprite;          // one frame per world
    SpriteId worldPanelLocked = kNoSprite;
    SpriteId worldPanelClicked = kNoSprite;
    SpriteId worldBackButton = kNoSprite;  // normal, pressed
    SpriteId levelPanel = kNoSprite;       // one frame per world
    SpriteId levelPadlock = kNoSprite;
    SpriteId levelPanelClicked = kNoSprite;
    SpriteId levelSolvedMark = kNoSprite;  // one frame per world
    SpriteId levelNextMark = kNoSprite;    // the glow behind the next level to play
    SpriteId worldNewBadge = kNoSprite;    // "NEW" on a world that has just opened
    SpriteId levelBackButton = kNoSprite;  // normal and pressed for each world
    SpriteId rateAppPanel = kNoSprite;
    SpriteId rateNowButton = kNoSprite;                                         // normal, pressed
    SpriteId maybeLaterButton = kNoSprite;                                      // normal, pressed
    std::array<SpriteId, 3> backgroundImages{kNoSprite, kNoSprite, kNoSprite};  // sizes 0..2
    SpriteId clearDataButton = kNoSprite;                                       // normal, pressed
    SpriteId gridArea = kNoSprite;          // 1 x 1, scaled to a grid control's area
    SpriteId adBanner = kNoSprite;          // screen-fixed layer, stretched to the banner
    SpriteId interstitialCard = kNoSprite;  // screen-fixed layer, stretched to the screen

    FontId levelCompletedNumberFont = kNoFont;
    FontId worldNameFont = kNoFont;
    FontId worldDetailsFont = kNoFont;
    FontId worldHintFont = kNoFont;  // what opens a locked world
    FontId levelPanelFont = kNoFont;
    FontId smallFont = kNoFont;  // captions of the ad placeholders and the sprite sheet

    // Sound numbers 0 to 7: title jingle, button click, level panel tapped, world panel
    // tapped, block placed, level solved, block picked up, block flies home.
    std::array<SoundId, kSoundCount> sounds{};
};

// Registers every sprite (metrics and painter), font and sound (synthesised when first asked
// for).
GameArt RegisterGameArt(AssetRegistry& assets);

}  // namespace tessera
