#pragma once

#include "core/EntityTypes.hpp"
#include "core/SaveStore.hpp"
#include "ui/PressableButton.hpp"

// The data reset: both saved files deleted and a first start's progress, from the command line
// or from the button.

namespace tessera {

// Deletes both saved files and reloads preferences and progress as on a first start.
void ClearData(const SaveStore& save);
// The same, telling whether both files could be deleted (a file that was not there counts as
// deleted); a file that could not be deleted is also logged.
bool ClearSavedData(const SaveStore& save);

// Wipes the saved progress and preferences with one tap: pressing shows the pressed frame,
// sliding off shows the normal one, and a release while pressed resets. No confirmation and no
// sound, which is why no screen of the game places it.
class ClearDataButton : public PressableButton {
  public:
    static constexpr int kTypeNumber = type::ClearDataButton;
    static constexpr const char* kTypeName = "ClearDataButton";

  protected:
    void onCreate() override;
    void onClick() override;
    std::optional<Sound> clickSound() const override { return std::nullopt; }
};

}  // namespace tessera
