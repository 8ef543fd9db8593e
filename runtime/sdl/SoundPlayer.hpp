#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "runtime/Assets.hpp"

namespace tessera {

class Log;

// Plays the game's synthesised sounds through SDL_mixer, each once per request, mixed on a few
// channels. When every channel is busy, a sound replaces the oldest one of no higher priority.
// With no audio device the game plays silently and says so in one log line (the sound
// library's own complaints are kept off the terminal); on SDL's dummy driver (one asked for by
// name) the sounds are never synthesised.
class SoundPlayer {
  public:
    SoundPlayer(const AssetRegistry& assets, Log& log);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(SoundId sound, int priority);
    bool ready() const { return open_; }
    // The audio driver in use ("none" when the game plays silently).
    const char* driver() const;

  private:
    struct Sound {
        std::vector<Uint8> pcm;  // in the device's format
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        int priority = 0;
        std::uint64_t started = 0;
    };

    bool openDevice(Log& log);
    void quietAlsa();
    bool convert(const SoundInfo& in, Sound* out) const;
    int freeChannel(int priority);

    void* alsa_ = nullptr;  // alsa-lib, held while its error handler is ours
    bool open_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    std::vector<Sound> sounds_;
    std::vector<Channel> mixing_;
    std::uint64_t played_ = 0;
};

}  // namespace tessera
