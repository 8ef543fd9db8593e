#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "core/ScreenController.hpp"
#include "ui/PressableButton.hpp"

namespace tessera {

// The main menu's controller: builds the menu, owns the timers that leave it (timer 1: world
// selection; timer 0: the end of the game) and the back key, which ends the game.
class MainMenuController : public ScreenController {
  public:
    static constexpr int kTypeNumber = type::MainMenuController;
    static constexpr const char* kTypeName = "MainMenuController";

    enum Timers : int { kEndGame = 0, kGoToWorldSelection = 1 };

    double ButtonPlay_TranslationYFromTitle = 144;
    double SoundButton_XTranslation = -22;
    double SoundButton_YTranslation = 22;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onTimer(int n) override;
    void onBackKey() override;
};

// Builds the main menu on its controller: the title, the play button and the sound switch.
void CreateMainMenu(Game& game, MainMenuController& controller);

// The game's title. On the first visit since start it plays its frames once with the title
// sound; later it shows its last frame.
class Title : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::Title;
    static constexpr const char* kTypeName = "Title";

    enum Timers : int { kStartAnimation = 0 };

    double AnimationSpeed = 0.5;  // frames per frame

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;

  private:
    int lastFrame() const;
};

// Leads to world selection. On the first visit it fades in after a second.
class ButtonPlay : public PressableButton {
  public:
    static constexpr int kTypeNumber = type::ButtonPlay;
    static constexpr const char* kTypeName = "ButtonPlay";

    enum UserEvents : int { kAppearLater = 0 };
    enum Timers : int { kStartAnimation = 0 };

    double AnimationSpeed = 1;        // alpha units per second
    double TimeToStartAnimation = 1;  // seconds
    int playAnimation = 0;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    // 0: hide and start the fade-in a little later (first visit).
    void onUserEvent(int n) override;
    void onTimer(int n) override;
    void onStep() override;
    // Not pressed while it is still invisible.
    void onPointerPressed() override;
    void onClick() override;
};

// The sound switch: frame 0 sound on, frame 1 off. It acts on the press and saves the choice.
class ButtonSound_OnOff : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::ButtonSound_OnOff;
    static constexpr const char* kTypeName = "ButtonSound_OnOff";

  protected:
    void onCreate() override;
    void onStep() override;
    void onPointerPressed() override;

  private:
    void showSoundState();
};

}  // namespace tessera
