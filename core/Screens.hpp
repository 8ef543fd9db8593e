#pragma once

namespace tessera {

// The screens' names, in their fixed order.
inline constexpr const char* kLoadingScreen = "loading";
inline constexpr const char* kMainMenuScreen = "main_menu";
inline constexpr const char* kWorldSelectionScreen = "world_selection";
inline constexpr const char* kLevelSelectionScreen = "level_selection";
inline constexpr const char* kGameScreen = "game";

}  // namespace tessera
