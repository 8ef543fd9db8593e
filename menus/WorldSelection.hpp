#pragma once

#include <memory>
#include <string>

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "core/ScreenController.hpp"
#include "save/Progress.hpp"
#include "ui/PressableButton.hpp"

namespace tessera {

// The world selection screen's controller: builds the screen and owns the timers that leave it
// (timer 1: level selection; timer 2: the main menu) and the back key.
class WorldSelectionRoomController : public ScreenController {
  public:
    static constexpr int kTypeNumber = type::WorldSelectionRoomController;
    static constexpr const char* kTypeName = "WorldSelectionRoomController";

    enum Timers : int { kGoToLevelSelection = 1, kGoToMainMenu = 2 };

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onTimer(int n) override;
    void onBackKey() override;
};

// Builds the screen: a one-column grid over the whole view with a panel for every world of the
// content, and the back button.
void CreateWorldSelectionRoom(Game& game);

// A world in the grid: its colour name and solved count, or the locked overlay.
class WorldPanel : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::WorldPanel;
    static constexpr const char* kTypeName = "WorldPanel";

    enum Timers : int { kLeave = 0 };

    double WorldNamePosY = 120;
    double WorldDetailsPosY = 153;
    int worldId = -1;
    std::string worldName;
    int worldState = -1;
    WorldProgressRef worldProgress;
    int completedLevelsNum = -1;
    int allLevelsNum = -1;
    int clicked = 0;
    // Locked: what opens it ("solve 3 more WHITE levels"), empty when nothing is left to do.
    std::string unlockHint;
    // 1 when the world has opened since the world selection last showed it.
    int isNew = 0;
    double NewBadge_XTranslation = 132;
    double NewBadge_YTranslation = 20;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    // 0: frame and counts from the progress record; 1: tapped (from the grid).
    void onUserEvent(int n) override;
    void onTimer(int n) override;
    void onDraw(DrawContext& dc) override;

  private:
    void drawCardText(DrawContext& dc, Color ink, FontId lineFont, const std::string& line) const;
};

class WorldSelectionRoom_BackButton : public PressableButton {
  public:
    static constexpr int kTypeNumber = type::WorldSelectionRoom_BackButton;
    static constexpr const char* kTypeName = "WorldSelectionRoom_BackButton";

  protected:
    void onCreate() override;
    void onClick() override;
};

}  // namespace tessera
