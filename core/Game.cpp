/*
 * Ties the game to its runtime: construction registers it as host and as state describer, and
 * destruction clears both.
 */
#include "core/Game.hpp"

#include <filesystem>

#include "core/ContentFiles.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

Game::Game(Runtime& runtime, GameConfig cfg)
    : rt(runtime),
      config(std::move(cfg)),
      art(RegisterGameArt(runtime.assets())),
      ini(rt.log()),
      runLog(rt.log()) {
    if (config.content == nullptr) {
        config.content = std::make_shared<ContentFiles>(config.dataDir, rt.log());
    } else {
        config.content->setLog(rt.log());
    }
    rt.setHost(this);
    // The describer captures this, so it has to be removed before the game's members go; the
    // destructor does that.
    rt.setStateDescriber([this](FieldWriter& w) { g.describe(w); });
}

Game::~Game() {
    ini.close();
    rt.setHost(nullptr);
    rt.setStateDescriber(nullptr);
}

std::string Game::saveFile(const std::string& name) const {
    return (std::filesystem::path(config.saveDir) / name).string();
}

}  // namespace tessera
