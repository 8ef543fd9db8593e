#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Types.hpp"
#include "tools/lib/BoardProbe.hpp"
#include "tools/lib/LevelFile.hpp"
#include "tools/lib/ShapeLibrary.hpp"

namespace tessera::tools {

// Everything one level must be to ship: its silhouette is a grid of tiles; its colour is its
// world's game colour; every block names a shape of the block-shape file whose squares start in
// row 0 and column 0 of its grid, and has a colour; the blocks, each in its one orientation,
// tile the silhouette exactly; the colours keep the colour rule on the world's background; and
// the game itself lays the level out properly on every checked display.
class LevelChecker {
  public:
    // The game runs on each checked display with the content of `dataDir`, whose block-shape
    // file `shapes` was read from.
    LevelChecker(const std::string& dataDir, ShapeLibrary shapes,
                 std::uint64_t nodeLimit = 20'000'000);
    ~LevelChecker();

    // The reasons the level (of the level file in the data folder) cannot ship, one each
    // ("block 4 overlaps the silhouette on 480 x 640"), its colours judged on `worldColour`.
    std::vector<std::string> problems(const FileLevel& level, Color worldColour);

    // True when the game screen's rules would lay these blocks out properly on every checked
    // display (by BoardProbe::preview: quick, but `problems` has the last word).
    bool layoutFits(const Polyomino& silhouette, const std::vector<Polyomino>& blocks) const;

    // The game's settings and shared state, as the game on the first display has them.
    const Globals& globals() const;
    const ShapeLibrary& shapes() const { return shapes_; }

  private:
    // The shapes of the blocks, or nothing when one is unusable (with the reasons).
    std::optional<std::vector<Polyomino>> blockShapes(const FileLevel& level,
                                                      std::vector<std::string>* problems) const;
    void checkTiling(const Polyomino& silhouette, const std::vector<Polyomino>& shapes,
                     std::vector<std::string>* problems) const;
    void checkLayouts(const FileLevel& level, std::vector<std::string>* problems);

    ShapeLibrary shapes_;
    std::uint64_t nodeLimit_;
    std::vector<std::unique_ptr<BoardProbe>> probes_;
};

}  // namespace tessera::tools
