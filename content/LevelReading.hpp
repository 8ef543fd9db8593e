#pragma once

#include "core/ContentSource.hpp"
#include "core/Records.hpp"

namespace tessera {

// Readers of one world or one level from the level file. Their sections must exist.
WorldTransfer ReadWorld(const ContentSource& content, int worldId);
LevelTransfer ReadLevel(const ContentSource& content, int worldId, int levelId);

}  // namespace tessera
