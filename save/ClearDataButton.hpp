#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// Wipes the saved progress and preferences with one tap: pressing shows the pressed frame,
// sliding off shows the normal one, and a release while pressed resets. No confirmation and no
// sound, which is why no screen of the game places it.
class ClearDataButton : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::ClearDataButton;
    static constexpr const char* kTypeName = "ClearDataButton";

  protected:
    void onCreate() override;
    void onPointerPressed() override;
    void onPointerLeft() override;
    void onPointerReleased() override;
};

}  // namespace tessera
