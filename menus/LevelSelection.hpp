#pragma once

#include <optional>

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "core/Records.hpp"
#include "core/ScreenController.hpp"
#include "ui/WorldBackButton.hpp"

namespace tessera {

// The level selection screen's controller: builds the screen and owns the timers that leave it
// (timer 1: the game screen; timer 2: world selection) and the back key. The back-key flag
// starts set, so a release whose press came on the screen before still leads back.
class LevelSelectionRoomController : public ScreenController {
  public:
    static constexpr int kTypeNumber = type::LevelSelectionRoomController;
    static constexpr const char* kTypeName = "LevelSelectionRoomController";

    enum Timers : int { kGoToGame = 1, kGoToWorldSelection = 2 };

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onTimer(int n) override;
    void onBackKey() override;
};

// The height of the band above the level grid that holds the back button.
double LevelSelectionBand(const Game& game);

// Builds the screen: the band, the second view that shows the grid below it, a four-column
// grid with a panel for every level of the current world, and the back button.
void CreateLevelSelectionRoom(Game& game);

// A level in the grid: its number, a padlock or the solved mark. It draws only in the second
// view, so it is cut off at the band.
class LevelPanel : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::LevelPanel;
    static constexpr const char* kTypeName = "LevelPanel";

    enum Timers : int { kLeave = 0 };

    double LevelId_YTranslation = 37;
    double LevelCompletedSymbol_XTranslation = 26;
    double LevelCompletedSymbol_YTranslation = 62;
    std::optional<LevelTransfer> levelTransferObj;
    int levelState = -1;
    int levelId = -1;
    int clicked = 0;
    int isNextToPlay = 0;  // 1 on the world's first open, unsolved level

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    // 0: id and frame from the record; 1: tapped (from the grid).
    void onUserEvent(int n) override;
    void onTimer(int n) override;
    void onDraw(DrawContext& dc) override;
};

// The level selection's back button: back to the world selection.
class LevelSelectionRoom_BackButton : public WorldBackButton {
  public:
    static constexpr int kTypeNumber = type::LevelSelectionRoom_BackButton;
    static constexpr const char* kTypeName = "LevelSelectionRoom_BackButton";

  protected:
    void onClick() override;
};

}  // namespace tessera
