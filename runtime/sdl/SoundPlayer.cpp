#include "runtime/sdl/SoundPlayer.hpp"

#include <SDL.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define TESSERA_QUIET_ALSA 1
#include <dlfcn.h>
#endif

#include <cstring>

#include "runtime/Journal.hpp"

namespace tessera {

namespace {

constexpr int kMixChannels = 8;
constexpr int kDeviceRate = 44100;
constexpr int kChunkSize = 1024;

bool OpenMixer() {
    return Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kChunkSize) == 0;
}

#ifdef TESSERA_QUIET_ALSA
// alsa-lib's error handler type and the library SDL's ALSA driver loads.
extern "C" {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
static void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}
constexpr const char* kAlsaLibrary = "libasound.so.2";
#endif

}  // namespace

SoundPlayer::SoundPlayer(const AssetRegistry& assets, Log& log) {
    quietAlsa();
    open_ = openDevice(log);
    if (!open_) {
        return;
    }
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kMixChannels);
    mixing_.resize(kMixChannels);
    if (std::strcmp(driver(), "dummy") == 0) {
        return;  // silent: nothing would ever be heard
    }
    sounds_.resize(static_cast<std::size_t>(assets.soundCount()));
    for (SoundId id = 0; id < assets.soundCount(); ++id) {
        Sound& s = sounds_[static_cast<std::size_t>(id)];
        if (!convert(*assets.sound(id), &s)) {
            log.write("Sound " + assets.sound(id)->name + " cannot be prepared: " + SDL_GetError());
        }
    }
}

SoundPlayer::~SoundPlayer() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (Sound& s : sounds_) {
            if (s.chunk != nullptr) {
                Mix_FreeChunk(s.chunk);
            }
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
#ifdef TESSERA_QUIET_ALSA
    if (alsa_ != nullptr) {
        dlclose(alsa_);
    }
#endif
}

// alsa-lib prints its own errors on the terminal: on a machine without a sound card, eight
// lines every time SDL tries its ALSA driver. SDL reports the same failure to us, and we log it
// once, so alsa-lib's handler is set to one that says nothing. SDL loads the same library (by
// the same name) for its driver, so the handler is the one its driver sees. Only Linux has
// alsa-lib (a browser has no dynamic loading at all).
void SoundPlayer::quietAlsa() {
#ifdef TESSERA_QUIET_ALSA
    alsa_ = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL);
    if (alsa_ == nullptr) {
        return;  // no ALSA here: SDL has no ALSA driver to try either
    }
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsaError);
    }
#else
    alsa_ = nullptr;  // no alsa-lib to quieten
#endif
}

bool SoundPlayer::openDevice(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) {
        return true;
    }
    // Nothing is opened in the device's place: a stand-in would only keep a thread mixing
    // silence.
    log.write(std::string("No audio device (") + SDL_GetError() + "): the game plays silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

const char* SoundPlayer::driver() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "none";
}

// Converts mono 16-bit samples to the device's format, so the mixer can play them as they are.
bool SoundPlayer::convert(const SoundInfo& in, Sound* out) const {
    if (in.samples.empty() || in.sampleRate <= 0) {
        return true;  // nothing to play
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, in.sampleRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        return false;
    }
    std::size_t bytes = in.samples.size() * sizeof(std::int16_t);
    cvt.len = static_cast<int>(bytes);
    out->pcm.assign(bytes * static_cast<std::size_t>(cvt.len_mult), 0);
    std::memcpy(out->pcm.data(), in.samples.data(), bytes);
    cvt.buf = out->pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        out->pcm.clear();
        return false;
    }
    out->pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    out->chunk = Mix_QuickLoad_RAW(out->pcm.data(), static_cast<Uint32>(out->pcm.size()));
    return out->chunk != nullptr;
}

int SoundPlayer::freeChannel(int priority) {
    int oldest = -1;
    for (int ch = 0; ch < kMixChannels; ++ch) {
        if (Mix_Playing(ch) == 0) {
            return ch;
        }
        const Channel& c = mixing_[static_cast<std::size_t>(ch)];
        if (c.priority <= priority &&
            (oldest < 0 || c.started < mixing_[static_cast<std::size_t>(oldest)].started)) {
            oldest = ch;
        }
    }
    if (oldest >= 0) {
        Mix_HaltChannel(oldest);
    }
    return oldest;
}

void SoundPlayer::play(SoundId sound, int priority) {
    if (!open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) {
        return;
    }
    Mix_Chunk* chunk = sounds_[static_cast<std::size_t>(sound)].chunk;
    if (chunk == nullptr) {
        return;
    }
    int ch = freeChannel(priority);
    if (ch < 0) {
        return;  // every channel plays something more important
    }
    if (Mix_PlayChannel(ch, chunk, 0) >= 0) {
        mixing_[static_cast<std::size_t>(ch)] = Channel{priority, ++played_};
    }
}

}  // namespace tessera
