/*
 * Fills the settings with their defaults at construction and writes the globals to the state dump,
 * the settings first and then an object named "state". An absent record or grid is written as -1,
 * so the dump tells "not there yet" from "there but empty".
 */
#include "core/Globals.hpp"

#include "core/SavedRecords.hpp"
#include "core/SettingList.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

// Writes one object per world with its levels' states as a flat array in list order. The level ids
// are left out, so a state is found by position: three levels solved, unlocked and locked give 2,
// 1, 0. The world and level lists must hold no null pointers.
void DescribeProgress(const Globals& g, FieldWriter& w) {
    if (g.gameProgress == nullptr) {
        w.field("gameProgress", -1);
        return;
    }
    w.beginArray("gameProgress");
    for (const auto& world : g.gameProgress->worldsProgress) {
        w.beginObject("");
        w.field("worldId", world->worldId);
        w.field("state", world->state);
        std::vector<int> levels;
        for (const auto& level : world->levelsProgress) {
            levels.push_back(level->state);
        }
        w.field("levels", levels);
        w.endObject();
    }
    w.endArray();
}

void DescribeSharedState(const Globals& g, FieldWriter& w) {
    w.beginObject("state");
    if (g.userPreferences != nullptr) {
        w.beginObject("userPreferences");
        w.field("sound", g.userPreferences->sound);
        w.field("world_selection_page_current_pivot_site_id",
                g.userPreferences->world_selection_page_current_pivot_site_id.value());
        w.field("game_rated", g.userPreferences->game_rated);
        w.endObject();
    } else {
        w.field("userPreferences", -1);
    }
    DescribeProgress(g, w);
    // These three lists are dumped as counts; their records do not appear.
    w.field("blockShapes", static_cast<int>(g.blockShapes.size()));
    w.field("worldSelectionPageShapes", static_cast<int>(g.worldSelectionPageShapes.size()));
    w.field("FullScreenHomeAds", static_cast<int>(g.FullScreenHomeAds.size()));
    w.field("currentWorldId", g.currentWorldId);
    w.field("currentLevelId", g.currentLevelId);
    w.field("currentLevelColor", g.currentLevelColor);
    w.field("titleAnimationPlayed", g.titleAnimationPlayed);
    w.field("levelSelectionRoomWentFromGameRoom", g.levelSelectionRoomWentFromGameRoom);
    w.field("bannerAdsLoaded", g.bannerAdsLoaded);
    w.field("BannerAdsHelper", g.BannerAdsHelper);
    w.field("InitialBannerAdPosX", g.InitialBannerAdPosX);
    w.field("InitialBannerAdPosY", g.InitialBannerAdPosY);
    w.field("steeringEnabled", g.steeringEnabled);
    w.field("selectedBlock", g.selectedBlock);
    w.field("solutionTiles", g.solutionTiles);
    w.field("blocksOnBoard", g.blocksOnBoard);
    w.field("solutionLeftMarginInTiles", g.solutionLeftMarginInTiles);
    w.field("worldsSeenOpenRecorded", g.worldsSeenOpenRecorded);
    w.field("worldsSeenOpen", g.worldsSeenOpen);
    if (g.boardInfo) {
        w.beginArray("boardInfo");  // rows, top to bottom
        // Rows are the outer loop although at() takes the column first, so each inner array is one
        // board row. A grid of 3 columns and 2 rows gives two arrays of three numbers.
        for (int r = 0; r < g.boardInfo->rows(); ++r) {
            std::vector<int> row;
            for (int c = 0; c < g.boardInfo->columns(); ++c) {
                row.push_back(g.boardInfo->at(c, r));
            }
            w.field("", row);
        }
        w.endArray();
    } else {
        w.field("boardInfo", -1);
    }
    w.field("rateAppPanel", g.rateAppPanel);
    w.field("Board_WidthInTiles", g.Board_WidthInTiles);
    w.field("Board_HeightInTiles", g.Board_HeightInTiles);
    w.field("BoardTopLeftCorner_X", g.BoardTopLeftCorner_X);
    w.field("BoardTopLeftCorner_Y", g.BoardTopLeftCorner_Y);
    w.field("BoardBottomDownCorner_X", g.BoardBottomDownCorner_X);
    w.field("BoardBottomDownCorner_Y", g.BoardBottomDownCorner_Y);
    w.endObject();
}

}  // namespace

// The shared state already has its starting values from the member initialisers; the settings are
// value-initialised there and get their real defaults here.
Globals::Globals() {
    ResetSettings(*this);
}

void Globals::describe(FieldWriter& w) const {
    DescribeSettings(*this, w);
    DescribeSharedState(*this, w);
}

}  // namespace tessera
