/*
 * Builds the main menu and runs its title animation, fade-in, sound switch and exits. The
 * controller picks an entry animation, has the title and both buttons created, then sets up the
 * background decoration. The global titleAnimationPlayed decides between first and later visits;
 * creating the title sets it, so whatever depends on it has to be read earlier. On a first visit
 * the play button starts transparent and fades in after a timer, and the sound switch follows by
 * copying its alpha. The play button leaves through a fade, the back key through a short timer.
 */
#include "menus/MainMenu.hpp"

#include <algorithm>

#include "core/RoomDimensions.hpp"
#include "core/Screens.hpp"
#include "menus/Background.hpp"
#include "runtime/FieldWriter.hpp"
#include "save/UserPreferences.hpp"
#include "ui/Fades.hpp"
#include "ui/MenuDepths.hpp"

namespace tessera {

namespace {

constexpr double kEndGameDelay = 0.05;  // seconds from the back key's release to the end

// Missing preferences count as sound off.
bool SoundOn(const Game& game) {
    return game.g.userPreferences != nullptr && game.g.userPreferences->sound != 0;
}

}  // namespace

// --- controller ---------------------------------------------------------------------------------

void MainMenuController::onCreate() {
    Game& gm = game();
    // Starts clear, unlike on level selection, so the release of a back press begun on the screen
    // before does not end the game.
    backButtonPressed = 0;
    // The first visit is told before the menu is built: the title marks it as seen.
    if (g().titleAnimationPlayed == 1) {
        rt().create<EnterRoomAnimation>(0, 0);
    } else {
        rt().create<EnterMainMenuFirstTimeAnimation>(0, 0);
    }
    CreateMainMenu(gm, *this);
    // A decoration that already exists is reused, so coming back to the menu does not add a second
    // one.
    auto* decoration = rt().first<BackgroundAnimationsController>();
    if (decoration == nullptr) {
        decoration = &rt().create<BackgroundAnimationsController>(0, 0);
    }
    decoration->spawnColorfulImages = 1;
    decoration->userEvent(BackgroundAnimationsController::kRecolour);
}

void MainMenuController::onTimer(int n) {
    if (n == kEndGame) {
        rt().endGame();
    } else if (n == kGoToWorldSelection) {
        rt().gotoScreen(kWorldSelectionScreen);
    }
}

void MainMenuController::onBackKey() {
    setTimerSeconds(kEndGame, kEndGameDelay);
}

void MainMenuController::describe(FieldWriter& w) const {
    w.field("backButtonPressed", backButtonPressed);
    w.field("ButtonPlay_TranslationYFromTitle", ButtonPlay_TranslationYFromTitle);
    w.field("SoundButton_XTranslation", SoundButton_XTranslation);
    w.field("SoundButton_YTranslation", SoundButton_YTranslation);
}

void CreateMainMenu(Game& game, MainMenuController& c) {
    c.ButtonPlay_TranslationYFromTitle = 144;
    c.SoundButton_XTranslation = -22;
    c.SoundButton_YTranslation = 22;
    ComputeRoomDimensions(game, game.g.DisplayWidth, game.g.DisplayHeight);
    Runtime& rt = game.rt;
    const View& view = rt.view(0);
    // Must be read before the title is created, which sets the global to 1; read afterwards, it
    // would be false on the first visit too and the play button would not be hidden.
    bool firstVisit = game.g.titleAnimationPlayed == 0;
    // In a 480 by 800 view the title lands at (240, 400), the play button at (240, 544) and the
    // sound switch at (458, 22).
    Title& title = rt.create<Title>(view.width() / 2, view.height() / 2);
    ButtonPlay& play = rt.create<ButtonPlay>(title.x, title.y + c.ButtonPlay_TranslationYFromTitle);
    if (firstVisit) {
        play.userEvent(ButtonPlay::kAppearLater);
    }
    rt.create<ButtonSound_OnOff>(view.width() + c.SoundButton_XTranslation,
                                 c.SoundButton_YTranslation);
}

// --- title --------------------------------------------------------------------------------------

int Title::lastFrame() const {
    // The lower bound keeps a title without frames at index 0 instead of -1.
    return std::max(frameCount() - 1, 0);
}

void Title::onCreate() {
    depth = kTitleDepth;
    AnimationSpeed = 0.5;
    rt().setVectorAntialiasing(true, 1);
    frameSpeed = 0;
    if (g().titleAnimationPlayed == 0) {
        frameIndex = 0;
        g().titleAnimationPlayed = 1;
        setTimer(kStartAnimation, 1);
    } else {
        frameIndex = lastFrame();
    }
}

void Title::onTimer(int n) {
    if (n == kStartAnimation) {
        frameSpeed = AnimationSpeed;
        PlaySound(game(), Sound::TitleJingle);
    }
}

void Title::onStep() {
    // Stops playback before it can wrap round to the start. With 30 frames at speed 0.5, index 29
    // is reached after 58 steps. A later visit has speed 0 and skips this.
    if (frameSpeed != 0 && frameIndex >= lastFrame()) {
        frameSpeed = 0;
        frameIndex = lastFrame();
    }
}

void Title::describe(FieldWriter& w) const {
    w.field("AnimationSpeed", AnimationSpeed);
}

// --- play button --------------------------------------------------------------------------------

void ButtonPlay::onCreate() {
    depth = kButtonDepth;
    frameSpeed = 0;
    AnimationSpeed = 1;
    TimeToStartAnimation = 1;
    playAnimation = 0;
}

void ButtonPlay::onUserEvent(int n) {
    if (n == kAppearLater) {
        alpha = 0;
        setTimerSeconds(kStartAnimation, TimeToStartAnimation);
    }
}

void ButtonPlay::onTimer(int n) {
    if (n == kStartAnimation) {
        playAnimation = 1;
    }
}

void ButtonPlay::onStep() {
    if (playAnimation == 1) {
        // At 60 steps a second alpha grows by about 0.017 a step and is full after one second,
        // where the minimum holds it.
        alpha = std::min(alpha + AnimationSpeed * rt().frameTime(), 1.0);
    }
}

void ButtonPlay::onPointerPressed() {
    if (alpha > 0) {
        press();
    }
}

void ButtonPlay::onClick() {
    if (auto* controller = rt().first<MainMenuController>()) {
        StartLeaveFade<LeaveRoomAnimation>(*controller, MainMenuController::kGoToWorldSelection);
    }
}

void ButtonPlay::describe(FieldWriter& w) const {
    w.field("AnimationSpeed", AnimationSpeed);
    w.field("TimeToStartAnimation", TimeToStartAnimation);
    w.field("playAnimation", playAnimation);
}

// --- sound switch -------------------------------------------------------------------------------

void ButtonSound_OnOff::onCreate() {
    depth = kButtonDepth;
    frameSpeed = 0;
    alpha = 0;
    showSoundState();
}

void ButtonSound_OnOff::showSoundState() {
    frameIndex = SoundOn(game()) ? 0 : 1;
}

void ButtonSound_OnOff::onStep() {
    // Keeps the switch in step with the play button's fade. Until the first step it has alpha 0
    // and ignores presses.
    if (const auto* play = rt().first<ButtonPlay>()) {
        alpha = play->alpha;
    }
}

void ButtonSound_OnOff::onPointerPressed() {
    auto& prefs = g().userPreferences;
    if (alpha == 0 || prefs == nullptr) {
        return;
    }
    prefs->sound = prefs->sound != 0 ? 0 : 1;
    showSoundState();
    SaveUserPreferences(game());
}

}  // namespace tessera
