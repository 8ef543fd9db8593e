#pragma once

#include "core/EntityTypes.hpp"
#include "ui/WorldBackButton.hpp"

namespace tessera {

// The hint button: one more block flies to its place.
class GameRoom_HintButton : public WorldBackButton {
  public:
    static constexpr int kTypeNumber = type::GameRoom_HintButton;
    static constexpr const char* kTypeName = "GameRoom_HintButton";

  protected:
    void onClick() override;
};

// The reset button: every block flies home.
class GameRoom_ResetButton : public WorldBackButton {
  public:
    static constexpr int kTypeNumber = type::GameRoom_ResetButton;
    static constexpr const char* kTypeName = "GameRoom_ResetButton";

  protected:
    void onClick() override;
};

// Puts the reset button in the board's left margin and the hint button in its right one, level
// with the board's bottom row: beside the blocks, under the thumbs, above the banner.
void PlaceGameButtons(Game& game);

}  // namespace tessera
