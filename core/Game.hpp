#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/GameArt.hpp"
#include "core/Globals.hpp"
#include "core/RunLog.hpp"
#include "runtime/IniStorage.hpp"
#include "runtime/RuntimeHost.hpp"

namespace tessera {

class Runtime;
class AdService;
class AnalyticsService;
class ContentFiles;

struct GameConfig {
    std::string dataDir = "data";
    std::string saveDir = "save";
    // --level W:L: open the game screen on this level after start-up.
    std::optional<std::pair<int, int>> startLevel;
    // The content files of dataDir, when they have been opened before the game (the program
    // checks its data folder first); else the game opens them itself.
    std::shared_ptr<ContentFiles> content;
};

// The game behind the runtime: its configuration, its art, its settings and shared state, and
// the INI storage it reads and writes through. Game code reaches it from any entity.
class Game final : public RuntimeHost {
  public:
    Game(Runtime& runtime, GameConfig config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Runtime& rt;
    GameConfig config;
    GameArt art;
    Globals g;
    IniStorage ini;
    // Platform ad and analytics services; null where the platform kind has none.
    std::shared_ptr<AdService> ads;
    std::shared_ptr<AnalyticsService> analytics;
    // The runtime's log, with the lines said once per run.
    RunLog runLog;

    // The content files, each read once and kept for the run.
    ContentFiles& content() { return *config.content; }
    std::string saveFile(const std::string& name) const;
    // Logs a message once per run (the same text again is dropped).
    void logOnce(const std::string& line) { runLog.writeOnce(line); }
};

}  // namespace tessera
