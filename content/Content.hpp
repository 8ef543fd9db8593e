#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ContentSource.hpp"
#include "core/Records.hpp"

namespace tessera {

class ContentFile;

// The content files, read from the data folder.
inline constexpr const char* kLevelsFile = "levels.ini";
inline constexpr const char* kBlockShapesFile = "block_shapes.ini";
inline constexpr const char* kWorldShapesFile = "world_selection_page_shapes.ini";
inline constexpr const char* kHomeAdsFile = "full_screen_home_ads.ini";

// Loaders: each returns a new list in ascending id order, read from its file as it was read at
// its first use in the run.
std::vector<WorldTransfer> LoadWorlds(const ContentSource& content);
std::vector<LevelTransfer> LoadLevels(const ContentSource& content, int worldId);
std::vector<BlockRef> LoadBlocks(const ContentSource& content, int worldId, int levelId);
// How many worlds LoadWorlds would read from the level file, and how many levels LoadLevels
// would read for a world, from the names of their sections alone.
int CountWorlds(const ContentFile& levelFile);
int CountLevels(const ContentFile& levelFile, int worldId);
// How many blocks LoadBlocks would read for the level, counted no further than `atMost` + 1;
// nothing is read but the names of their sections.
int CountBlocks(const ContentSource& content, int worldId, int levelId, int atMost);
std::vector<ShapeRef> LoadShapes(const ContentSource& content);
std::vector<ShapeRef> LoadWorldSelectionPageShapes(const ContentSource& content);
std::vector<FullScreenHomeAdTransfer> LoadFullScreenHomeAds(const ContentSource& content);

// Lookups. A world or level that does not exist is nothing (silently); a shape id that no shape
// has shows a message box and gives null.
std::optional<WorldTransfer> GetWorldTransferObj(const ContentSource& content, int worldId);
std::optional<LevelTransfer> GetLevelTransferObj(const ContentSource& content, int worldId,
                                                 int levelId);
ShapeRef GetShapeTransferObj(const ContentSource& content, int shapeId);

// Decodes a row-major text of digits into a grid `width` columns wide: the character at
// position k goes to column k mod width and row k div width. A character that is not a digit
// gives 0; a width of 0 or less, or an empty text, gives the 1 x 1 grid holding 0; a last row
// that is not full is filled with 0.
Grid DecodeGrid(const std::string& text, int width);

// Footprint measures: occupied columns or rows, rightmost - leftmost + 1 (-10000 when empty,
// and for a block without a shape).
int GetMinimalSolutionWidth_inTiles(const LevelTransfer& level);
int GetMinimalBlockWidth_inTiles(const BlockTransfer& block);
int GetMinimalBlockHeight_inTiles(const BlockTransfer& block);

// The same measures for any grid, over its first `columns` x `rows` cells.
int GridFootprintWidth(const Grid& grid, int columns, int rows);
int GridFootprintHeight(const Grid& grid, int columns, int rows);

}  // namespace tessera
