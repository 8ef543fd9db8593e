/*
 * Builds the sound player on a worker thread, which logs into a private journal. take hands over
 * the player and copies those lines to the caller's log.
 */
#include "runtime/sdl/SoundOpening.hpp"

#include <SDL.h>

#include <chrono>
#include <future>

#include "runtime/Journal.hpp"
#include "runtime/sdl/SoundPlayer.hpp"

namespace tessera {

struct SoundOpening::State {
    Journal journal;
    Log log{journal};
    std::future<std::unique_ptr<SoundPlayer>> player;
};

// The worker holds a plain pointer to the state, so the destructor must wait for it before the
// state goes.
SoundOpening::SoundOpening(const AssetRegistry& assets) : state_(std::make_unique<State>()) {
    state_->log.setQuiet(true);
    State* state = state_.get();
    state_->player = std::async(std::launch::async, [state, &assets] {
        auto player = std::make_unique<SoundPlayer>(assets, state->log);
        SDL_TLSCleanup();  // SDL keeps its error text per thread, freed only for its own threads
        return player;
    });
}

SoundOpening::~SoundOpening() {
    if (state_->player.valid()) {
        state_->player.wait();
    }
}

std::unique_ptr<SoundPlayer> SoundOpening::take(Log& log, bool wait) {
    std::future<std::unique_ptr<SoundPlayer>>& player = state_->player;
    if (!player.valid() ||
        (!wait && player.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return nullptr;
    }
    // get() empties the future, so later calls return null. The worker has finished by now, so its
    // journal can be read without a lock.
    std::unique_ptr<SoundPlayer> opened = player.get();
    for (const std::string& line : state_->journal.history(Journal::kLog)) {
        log.write(line);
    }
    return opened;
}

}  // namespace tessera
