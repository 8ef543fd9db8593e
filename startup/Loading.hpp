#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// The loading screen's controller: builds the settings, sizes the view, shows the logo,
// starts the services and, a second later, preloads every texture and opens the main menu.
class LoadingController : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::LoadingController;
    static constexpr const char* kTypeName = "LoadingController";

    enum Timers : int { kPreload = 0 };

  protected:
    void onCreate() override;
    void onTimer(int n) override;
};

// Only shows the loading logo.
class LoadingRoomLogo : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::LoadingRoomLogo;
    static constexpr const char* kTypeName = "LoadingRoomLogo";
};

// Sizes the view and creates the logo at the view's centre.
void CreateLoadingRoom(Game& game);

// Draws every frame of the sprite of every entity type once, type numbers ascending, so that
// the textures are loaded before the main menu; then the sprites that no type shows by itself.
void PreloadTextures(Game& game);

}  // namespace tessera
