#pragma once

#include <string>

namespace tessera {

class Game;
class SaveFileNotes;
struct GameProgressTransfer;

// Section names of the progress file: "world_3", "level_3_12".
std::string WorldProgressSection(int worldId);
std::string LevelProgressSection(int worldId, int levelId);

// Reads the progress file into an empty tree: worlds from world_0 up to the first missing world
// section, each with its levels from level 0 up to the first missing level section. States
// outside 0..2 or with a fraction are brought into range (rounded down, then clamped) and noted.
// The file is closed again before this returns.
void ReadProgressFile(Game& game, GameProgressTransfer& progress, SaveFileNotes& notes);

}  // namespace tessera
