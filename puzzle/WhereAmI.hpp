#pragma once

#include <string>

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "puzzle/SlideIntoPlace.hpp"

namespace tessera {

// The world's name and the level's number ("WHITE 3"), at the top of the game screen level
// with the back button, in an ink that reads on the world's colour.
class GameRoom_LevelLabel : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::GameRoom_LevelLabel;
    static constexpr const char* kTypeName = "GameRoom_LevelLabel";

    std::string text;
    Color color = kWhite;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onDraw(DrawContext& dc) override;
};

// The name of the solved picture, under the completed sign, fading in and sliding up with it.
class LevelCompletedName : public SlideIntoPlace {
  public:
    static constexpr int kTypeNumber = type::LevelCompletedName;
    static constexpr const char* kTypeName = "LevelCompletedName";

    LevelCompletedName() : SlideIntoPlace(50) {}

    std::string text;
    Color color = kWhite;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onDraw(DrawContext& dc) override;
};

// "WHITE 3" for the level being played; the name alone when the world has no name.
std::string LevelLabelText(const Globals& g);

// The darker ink or white, whichever contrasts more with `background`.
Color ReadableInk(Color background);

// Draws a text centred on `x`, placed at `y` by `valign`, in that font, colour and alpha; then
// sets the drawing back to left and top aligned, white and opaque.
void DrawCentredText(DrawContext& dc, FontId font, Color color, double alpha, double x, double y,
                     const std::string& text, VAlign valign = VAlign::Middle);

// Puts the level label on the game screen.
void PlaceLevelLabel(Game& game);

// Puts the picture's name under the completed sign whose resting place is `signY`, when the
// level names its picture; nothing otherwise.
void PlaceLevelCompletedName(Game& game, double signY);

}  // namespace tessera
