/*
 * Finds the paint function for a sprite by name and wraps it for the asset registry. The lookup
 * happens once, when PainterFor is called; the function it returns keeps just the pointer and does
 * the painting later, on request. After the paint function has run, the wrapper also treats the
 * clear pixels of a finished picture.
 */
#include "art/Painters.hpp"

#include <map>

#include "art/Art.hpp"
#include "runtime/paint/PaintBleed.hpp"

namespace tessera {

namespace {

using PaintFunction = void (*)(Image&, const PaintRequest&);

const std::map<std::string, PaintFunction>& PainterTable() {
    // Built on the first call and kept until the program ends. The order of the entries does not
    // matter, but the names must be unique: std::map keeps the first of two equal keys and drops
    // the other silently.
    static const std::map<std::string, PaintFunction> kTable{
        {"loading_logo", PaintLoadingLogo},
        {"solution_tile", PaintSolutionTile},
        {"block_square", PaintBlockSquare},
        {"block_square_mask", PaintBlockSquareMask},
        {"block_border", PaintBlockBorder},
        {"block_shadow", PaintBlockShadow},
        {"board_frame", PaintBoardFrame},
        {"game_back_button", PaintGameBackButton},
        {"game_hint_button", PaintGameHintButton},
        {"game_reset_button", PaintGameResetButton},
        {"level_next_mark", PaintLevelNextMark},
        {"world_new_badge", PaintWorldNewBadge},
        {"level_completed_sign", PaintLevelCompletedSign},
        {"title", PaintTitle},
        {"button_play", PaintPlayButton},
        {"button_sound", PaintSoundButton},
        {"world_panel", PaintWorldPanel},
        {"world_panel_locked", PaintWorldPanelLocked},
        {"world_panel_clicked", PaintWorldPanelClicked},
        {"world_back_button", PaintWorldBackButton},
        {"level_panel", PaintLevelPanel},
        {"level_padlock", PaintLevelPadlock},
        {"level_panel_clicked", PaintLevelPanelClicked},
        {"level_solved_mark", PaintLevelSolvedMark},
        {"level_back_button", PaintLevelBackButton},
        {"rate_app_panel", PaintRateAppPanel},
        {"rate_now_button", PaintRateNowButton},
        {"maybe_later_button", PaintMaybeLaterButton},
        {"clear_data_button", PaintClearDataButton},
        {"grid_area", PaintGridArea},
        {"ad_banner", PaintAdBanner},
        {"interstitial_card", PaintInterstitialCard},
        {"background_image_0", PaintBackgroundImage0},
        {"background_image_1", PaintBackgroundImage1},
        {"background_image_2", PaintBackgroundImage2},
    };
    return kTable;
}

}  // namespace

SpritePainter PainterFor(const std::string& spriteName) {
    const auto& table = PainterTable();
    auto it = table.find(spriteName);
    if (it == table.end()) {
        // A sprite without art stays transparent rather than showing something made up.
        return [](Image&, const PaintRequest&) {};
    }
    // Copied out so that the lambda holds a plain function pointer and needs neither the iterator
    // nor the name.
    PaintFunction paint = it->second;
    // The clear pixels take their painted neighbours' colour once the whole picture is painted.
    return [paint](Image& image, const PaintRequest& request) {
        paint(image, request);
        // A request may leave the picture incomplete. Bleeding then would give colour to pixels
        // that are clear only because their turn has not come.
        if (request.finishes(image)) {
            BleedIntoTransparent(image);
        }
    };
}

}  // namespace tessera
