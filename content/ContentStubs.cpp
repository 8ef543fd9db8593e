// Stand-ins until the content loaders are built.
#include "content/Content.hpp"

namespace tessera {

// The empty list is a result that a caller can loop over without a special case.
std::vector<WorldTransfer> LoadWorlds(Game&) {
    return {};
}
std::vector<LevelTransfer> LoadLevels(Game&, int) {
    return {};
}
std::vector<BlockRef> LoadBlocks(Game&, int, int) {
    return {};
}
std::vector<ShapeRef> LoadShapes(Game&) {
    return {};
}
std::vector<ShapeRef> LoadWorldSelectionPageShapes(Game&) {
    return {};
}
std::vector<FullScreenHomeAdTransfer> LoadFullScreenHomeAds(Game&) {
    return {};
}
std::optional<WorldTransfer> GetWorldTransferObj(Game&, int) {
    return std::nullopt;
}
std::optional<LevelTransfer> GetLevelTransferObj(Game&, int, int) {
    return std::nullopt;
}
// Null is also the answer for an id that no shape has, but here no message box is shown, so the
// caller must test the result.
ShapeRef GetShapeTransferObj(Game&, int) {
    return nullptr;
}
// The default grid is the 1 x 1 grid holding 0, so its cell (0, 0) can be read.
Grid DecodeGrid(const std::string&, int) {
    return Grid();
}
int GetMinimalSolutionWidth_inTiles(const LevelTransfer&) {
    return 0;
}
int GetMinimalBlockWidth_inTiles(const BlockTransfer&) {
    return 0;
}
int GetMinimalBlockHeight_inTiles(const BlockTransfer&) {
    return 0;
}

}  // namespace tessera
