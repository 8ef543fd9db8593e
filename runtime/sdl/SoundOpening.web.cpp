// In a browser the game has one thread, and opening its audio context waits for nothing: the
// player is made at once.
#include "runtime/sdl/SoundOpening.hpp"

#include "runtime/Journal.hpp"
#include "runtime/sdl/SoundPlayer.hpp"

namespace tessera {

struct SoundOpening::State {
    const AssetRegistry* assets;
    bool taken = false;
};

SoundOpening::SoundOpening(const AssetRegistry& assets)
    : state_(std::make_unique<State>(State{&assets})) {}

SoundOpening::~SoundOpening() = default;

std::unique_ptr<SoundPlayer> SoundOpening::take(Log& log, bool) {
    if (state_->taken) {
        return nullptr;
    }
    state_->taken = true;
    return std::make_unique<SoundPlayer>(*state_->assets, log);
}

}  // namespace tessera
