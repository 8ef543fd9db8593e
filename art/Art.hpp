#pragma once

#include "runtime/Assets.hpp"

namespace tessera {

// The painter of every sprite of the game, grouped by where the sprites appear. Each paints
// one frame at the request's scale; frames outside a sprite's range fold back into it.

// The game screen: ArtBoard.cpp
void PaintSolutionTile(Image& image, const PaintRequest& request);
void PaintBlockSquare(Image& image, const PaintRequest& request);
void PaintBlockSquareMask(Image& image, const PaintRequest& request);
void PaintBlockBorder(Image& image, const PaintRequest& request);
void PaintBoardFrame(Image& image, const PaintRequest& request);
void PaintBlockShadow(Image& image, const PaintRequest& request);

// Buttons: ArtButtons.cpp
void PaintGameBackButton(Image& image, const PaintRequest& request);
void PaintGameHintButton(Image& image, const PaintRequest& request);
void PaintGameResetButton(Image& image, const PaintRequest& request);
void PaintWorldBackButton(Image& image, const PaintRequest& request);
void PaintLevelBackButton(Image& image, const PaintRequest& request);
void PaintPlayButton(Image& image, const PaintRequest& request);
void PaintSoundButton(Image& image, const PaintRequest& request);
void PaintRateNowButton(Image& image, const PaintRequest& request);
void PaintMaybeLaterButton(Image& image, const PaintRequest& request);
void PaintClearDataButton(Image& image, const PaintRequest& request);

// Selection screens: ArtPanels.cpp
void PaintWorldPanel(Image& image, const PaintRequest& request);
void PaintWorldPanelLocked(Image& image, const PaintRequest& request);
void PaintWorldPanelClicked(Image& image, const PaintRequest& request);
void PaintLevelPanel(Image& image, const PaintRequest& request);
void PaintLevelPadlock(Image& image, const PaintRequest& request);
void PaintLevelPanelClicked(Image& image, const PaintRequest& request);
void PaintLevelSolvedMark(Image& image, const PaintRequest& request);
void PaintLevelNextMark(Image& image, const PaintRequest& request);
void PaintWorldNewBadge(Image& image, const PaintRequest& request);

// The title: ArtTitle.cpp
void PaintTitle(Image& image, const PaintRequest& request);

// The logo, the level-completed badge and the rate-app card: ArtBadges.cpp
void PaintLoadingLogo(Image& image, const PaintRequest& request);
void PaintLevelCompletedSign(Image& image, const PaintRequest& request);
void PaintRateAppPanel(Image& image, const PaintRequest& request);

// Decoration and placeholders: ArtExtras.cpp
void PaintBackgroundImage0(Image& image, const PaintRequest& request);
void PaintBackgroundImage1(Image& image, const PaintRequest& request);
void PaintBackgroundImage2(Image& image, const PaintRequest& request);
void PaintGridArea(Image& image, const PaintRequest& request);
void PaintAdBanner(Image& image, const PaintRequest& request);
void PaintInterstitialCard(Image& image, const PaintRequest& request);

}  // namespace tessera
