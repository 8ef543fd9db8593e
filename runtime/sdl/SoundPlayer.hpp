#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "runtime/Assets.hpp"

namespace tessera {

class Log;

// Plays the game's synthesised sounds through SDL's audio device, each once per request, mixed
// on a few voices. When every voice is busy, a sound replaces the oldest one of no higher
// priority. With no audio device the game plays silently and says so in one log line (the
// sound library's own complaints are kept off the terminal); on SDL's dummy driver (one asked
// for by name) the sounds are never synthesised.
class SoundPlayer {
  public:
    SoundPlayer(const AssetRegistry& assets, Log& log);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(SoundId sound, int priority);
    bool ready() const { return device_ != 0; }
    // The audio driver in use ("none" when the game plays silently).
    const char* driver() const;

  private:
    // A sound playing: its samples in the device's format, read by the audio thread.
    struct Voice {
        const std::vector<Uint8>* pcm = nullptr;  // null: free
        std::size_t at = 0;
        int priority = 0;
        std::uint64_t started = 0;
    };

    bool openDevice(Log& log);
    void quietAlsa();
    bool convert(const SoundInfo& in, std::vector<Uint8>* out) const;
    int freeVoice(int priority);
    static void Mix(void* self, Uint8* stream, int length);

    void* alsa_ = nullptr;  // alsa-lib, held while its error handler is ours
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::vector<std::vector<Uint8>> sounds_;  // by sound number, in the device's format
    std::vector<Voice> voices_;               // changed only with the device locked
    std::uint64_t played_ = 0;
};

}  // namespace tessera
