#include "runtime/sdl/SoundPlayer.hpp"

#include <SDL.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define TESSERA_QUIET_ALSA 1
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/Journal.hpp"

namespace tessera {

namespace {

constexpr int kVoices = 8;
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr Uint16 kBufferFrames = 1024;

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
    if (!openDevice(log)) {
        return;
    }
    voices_.resize(kVoices);
    if (std::strcmp(driver(), "dummy") != 0) {  // silent: nothing would ever be heard
        sounds_.resize(static_cast<std::size_t>(assets.soundCount()));
        for (SoundId id = 0; id < assets.soundCount(); ++id) {
            if (!convert(*assets.sound(id), &sounds_[static_cast<std::size_t>(id)])) {
                log.write("Sound " + assets.sound(id)->name +
                          " cannot be prepared: " + SDL_GetError());
            }
        }
    }
    SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // stops the audio thread first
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

// 16-bit stereo at 44.1 kHz, whatever the device is: SDL converts for it.
bool SoundPlayer::openDevice(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = kDeviceRate;
        want.format = AUDIO_S16SYS;
        want.channels = kDeviceChannels;
        want.samples = kBufferFrames;
        want.callback = &SoundPlayer::Mix;
        want.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
        if (device_ != 0) {
            return true;
        }
    }
    // Nothing is opened in the device's place: a stand-in would only keep a thread mixing
    // silence.
    log.write(std::string("No audio device (") + SDL_GetError() + "): the game plays silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

const char* SoundPlayer::driver() const {
    const char* name = device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "none";
}

// Converts mono 16-bit samples to the device's format, so that mixing only adds them.
bool SoundPlayer::convert(const SoundInfo& in, std::vector<Uint8>* out) const {
    if (in.samples.empty() || in.sampleRate <= 0) {
        return true;  // nothing to play
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, in.sampleRate, spec_.format, spec_.channels,
                          spec_.freq) < 0) {
        return false;
    }
    std::size_t bytes = in.samples.size() * sizeof(std::int16_t);
    cvt.len = static_cast<int>(bytes);
    out->assign(bytes * static_cast<std::size_t>(cvt.len_mult), 0);
    std::memcpy(out->data(), in.samples.data(), bytes);
    cvt.buf = out->data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        out->clear();
        return false;
    }
    out->resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    return true;
}

// The audio thread: silence, then every voice added in (clipped), voices that end set free.
void SoundPlayer::Mix(void* self, Uint8* stream, int length) {
    auto* me = static_cast<SoundPlayer*>(self);
    SDL_memset(stream, me->spec_.silence, static_cast<std::size_t>(length));
    for (Voice& v : me->voices_) {
        if (v.pcm == nullptr) {
            continue;
        }
        std::size_t n = std::min(static_cast<std::size_t>(length), v.pcm->size() - v.at);
        SDL_MixAudioFormat(stream, v.pcm->data() + v.at, me->spec_.format, static_cast<Uint32>(n),
                           SDL_MIX_MAXVOLUME);
        v.at += n;
        if (v.at >= v.pcm->size()) {
            v.pcm = nullptr;
        }
    }
}

// Called with the device locked.
int SoundPlayer::freeVoice(int priority) {
    int oldest = -1;
    for (int i = 0; i < kVoices; ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.pcm == nullptr) {
            return i;
        }
        if (v.priority <= priority &&
            (oldest < 0 || v.started < voices_[static_cast<std::size_t>(oldest)].started)) {
            oldest = i;
        }
    }
    return oldest;
}

void SoundPlayer::play(SoundId sound, int priority) {
    if (device_ == 0 || sound < 0 || sound >= static_cast<int>(sounds_.size()) ||
        sounds_[static_cast<std::size_t>(sound)].empty()) {
        return;
    }
    SDL_LockAudioDevice(device_);
    int i = freeVoice(priority);
    if (i >= 0) {  // else every voice plays something more important
        voices_[static_cast<std::size_t>(i)] =
            Voice{&sounds_[static_cast<std::size_t>(sound)], 0, priority, ++played_};
    }
    SDL_UnlockAudioDevice(device_);
}

}  // namespace tessera
