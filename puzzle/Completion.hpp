#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "puzzle/SlideIntoPlace.hpp"
#include "ui/WorldBackButton.hpp"

namespace tessera {

// 1 when every square of every block lies on a silhouette tile (logical positions, a held
// block included).
int IsLevelCompleted(Game& game);
// The completion sequence: report, input off, sound, rate-app panel or interstitial when due,
// progress saved, banner out; the level-completed panel follows.
void OnLevelCompleted(Game& game);
void ShowLevelCompletedPanel(Game& game);
// Restarts the game screen on the next level, or goes back to the level selection after the
// world's last level.
void GoToNextLevel(Game& game);
// Leaves the game screen for the level selection (a second close while one runs is ignored).
void GameRoom_Close(Game& game);

// Plays the level-completed panel: the silhouette vanishes, the squares slide down, the
// level's number and the completed sign fade in; 1.5 s later the screen moves on.
class LevelCompletedPanelController : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::LevelCompletedPanelController;
    static constexpr const char* kTypeName = "LevelCompletedPanelController";

    enum UserEvents : int { kPlaceNumberAndSign = 0 };
    enum Timers : int { kLeave = 0, kNextLevel = 1 };

    double LevelNumberTranslation = -10;
    double LevelCompletedSignTranslation = 50;
    double BlocksTranslationDistance = 0;
    double BlocksTranslationSpeed = 500;
    double TimeToStartNextLevel = 1.5;
    int playBlocksTranslationAnimation = 1;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onTimer(int n) override;
    void onUserEvent(int n) override;

  private:
    void placeNumberAndSign();
};

// The solved level's number, fading in and sliding down into place above the picture.
class LevelCompletedNumber : public SlideIntoPlace {
  public:
    static constexpr int kTypeNumber = type::LevelCompletedNumber;
    static constexpr const char* kTypeName = "LevelCompletedNumber";

    LevelCompletedNumber() : SlideIntoPlace(60) {}

    Color color = kWhite;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onDraw(DrawContext& dc) override;
};

// The completed sign, fading in and sliding up into place below the picture.
class LevelCompletedSign : public SlideIntoPlace {
  public:
    static constexpr int kTypeNumber = type::LevelCompletedSign;
    static constexpr const char* kTypeName = "LevelCompletedSign";

    LevelCompletedSign() : SlideIntoPlace(50) {}

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
};

// The game screen's back button: back to the level selection at any time.
class GameRoom_BackButton : public WorldBackButton {
  public:
    static constexpr int kTypeNumber = type::GameRoom_BackButton;
    static constexpr const char* kTypeName = "GameRoom_BackButton";

  protected:
    void onClick() override { GameRoom_Close(game()); }
};

}  // namespace tessera
