#pragma once

#include <cstdint>
#include <optional>

#include "tools/lib/TilingSolver.hpp"

namespace tessera::tools {

// How hard a tiling puzzle is for a person, as a model of one: it places any block that has
// only one possible place, or fills any tile that only one placement can cover, and guesses
// only when neither is left, on the tile or block with the fewest choices. Equal blocks are one
// kind (which of two equal blocks goes where is no decision). A guess that leads nowhere is
// undone once every way on from it has failed. Choices are tried in random order, so the
// figures are expectations over every order, worked out exactly: a puzzle the model solves by
// forced moves alone needs 0 guesses whatever the order.
struct PersonEffort {
    bool solvable = false;
    // Expected guesses until the puzzle is solved (the guess that turns out right counts too),
    // and expected placements of blocks (forced or guessed, undone ones included).
    double guesses = 0;
    double placements = 0;
    // Distinct positions of the puzzle the whole search visits.
    std::uint64_t positions = 0;
    // False when the search stopped at the position limit: the figures are then too low.
    bool complete = true;
};

// Nothing when the region's bounding box holds more than 64 cells (no level of the game does).
std::optional<PersonEffort> MeasurePersonEffort(const TilingProblem& problem,
                                                std::uint64_t positionLimit = 2'000'000);

}  // namespace tessera::tools
