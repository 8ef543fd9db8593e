#pragma once

#include <memory>

namespace tessera {

class AssetRegistry;
class Log;
class SoundPlayer;

// Opens the sound device away from the frames: finding a device, or finding that there is
// none (SDL waits for its ALSA device watcher, a tenth of a second), and preparing the sounds
// would otherwise hold up the window's first frame. What the opening logs is written to the
// game's log when the player is taken, on the thread that takes it.
class SoundOpening {
  public:
    // Starts opening; the assets are read until the player is taken.
    explicit SoundOpening(const AssetRegistry& assets);
    // Waits for the opening to end.
    ~SoundOpening();
    SoundOpening(const SoundOpening&) = delete;
    SoundOpening& operator=(const SoundOpening&) = delete;

    // The player once the opening has ended (silent where there is no device), its log lines
    // written to `log`; null while it goes on, unless `wait`. Null after the first player taken.
    std::unique_ptr<SoundPlayer> take(Log& log, bool wait);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tessera
