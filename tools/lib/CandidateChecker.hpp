#pragma once

#include <string>
#include <vector>

#include "runtime/Types.hpp"
#include "tools/lib/LevelChecker.hpp"
#include "tools/lib/LevelSet.hpp"
#include "tools/lib/ScratchFolder.hpp"

namespace tessera::tools {

// Tries a level design out before it is kept: writes it as the only level of a scratch level
// file beside a copy of the block-shape file, reads it back as the game's files hold it and
// runs every check a shipped level must pass, the game's own layout on each display included.
class CandidateChecker {
  public:
    // `shapesFile` is the block-shape file the designs' shape ids refer to.
    explicit CandidateChecker(const std::string& shapesFile);

    // The reasons the design could not ship in a world of that colour; none when it can.
    std::vector<std::string> problems(const LevelDesign& design, Color worldColour);

    // Quick: the game screen's rules lay the blocks out properly on every checked display.
    bool layoutFits(const Polyomino& silhouette, const std::vector<Polyomino>& blocks) const {
        return checker_.layoutFits(silhouette, blocks);
    }

    const Globals& globals() const { return checker_.globals(); }
    const ShapeLibrary& shapes() const { return checker_.shapes(); }

  private:
    ScratchFolder folder_;
    LevelChecker checker_;
};

}  // namespace tessera::tools
