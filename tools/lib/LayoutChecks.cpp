/*
 * Compares the cells of a laid-out level with the board and with each other and collects a text
 * for each problem. A refusal by the game ends the work at once; otherwise the silhouette, the
 * blocks and then the stripe add to the same list in that order. An empty list means the level
 * passed.
 */
#include "tools/lib/LayoutChecks.hpp"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace tessera::tools {

namespace {

bool OnBoard(const LaidOutLevel& level, Cell c) {
    return c.column >= 0 && c.column < level.boardColumns && c.row >= 0 && c.row < level.boardRows;
}

std::string BoardSize(const LaidOutLevel& level) {
    return std::to_string(level.boardColumns) + " x " + std::to_string(level.boardRows) + " board";
}

bool Overlap(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    std::set<Cell> cells(a.begin(), a.end());
    for (const Cell& c : b) {
        if (cells.count(c) != 0) {
            return true;
        }
    }
    return false;
}

// Squares of the two blocks share an edge or a corner.
bool Touch(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    for (const Cell& x : a) {
        for (const Cell& y : b) {
            // Cells (2, 3) and (3, 4) touch at a corner; (2, 3) and (4, 3) have a free column
            // between them and do not.
            if (std::abs(x.column - y.column) <= 1 && std::abs(x.row - y.row) <= 1) {
                return true;
            }
        }
    }
    return false;
}

void SilhouetteProblems(const LaidOutLevel& level, std::vector<std::string>* problems) {
    if (level.silhouette.empty()) {
        problems->push_back("the game shows no silhouette");
    }
    for (const Cell& c : level.silhouette) {
        if (!OnBoard(level, c)) {
            problems->push_back("the silhouette does not fit the " + BoardSize(level));
            // One message is enough, however many cells lie off the board.
            return;
        }
    }
}

// Takes each pair once, with the later block named first, as in "block 4 overlaps block 2".
// Squares that overlap would also count as touching, so overlap is tested first and a pair gets
// only one message.
void BlockProblems(const LaidOutLevel& level, bool roomToPlay, std::vector<std::string>* problems) {
    int touching = 0;
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        const std::vector<Cell>& block = level.blocks[i];
        std::string name = "block " + std::to_string(i);
        for (const Cell& c : block) {
            if (!OnBoard(level, c)) {
                problems->push_back(name + " lies outside the " + BoardSize(level));
                break;
            }
        }
        if (Overlap(block, level.silhouette)) {
            problems->push_back(name + " overlaps the silhouette");
        }
        for (size_t j = 0; j < i; ++j) {
            if (Overlap(block, level.blocks[j])) {
                problems->push_back(name + " overlaps block " + std::to_string(j));
            } else if (roomToPlay && Touch(block, level.blocks[j])) {
                problems->push_back(name + " touches block " + std::to_string(j) +
                                    ": the layout found it no place with a free tile around it");
                ++touching;
            }
        }
    }
    // The layout's own count is reported only when no touching pair has already explained it.
    // Overlaps do not raise touching, so they can appear together with this message.
    if (roomToPlay && level.blocksWithoutRoom > 0 && touching == 0) {
        problems->push_back("the layout found " + std::to_string(level.blocksWithoutRoom) +
                            " block(s) no place with a free tile around them");
    }
}

void StripeProblems(const LaidOutLevel& level, std::vector<std::string>* problems) {
    if (!level.stripeTop) {
        problems->push_back("the game shows no remaining-blocks stripe");
        return;
    }
    double gap = *level.stripeTop - level.silhouetteBottom;
    // With tiles 64 px high, a gap of 31 is reported and 32 passes. A stripe starting above the
    // silhouette's bottom gives a negative gap and is reported too.
    if (gap < level.tileHeight / 2) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "the stripe's top edge lies %.0f px below the silhouette, less than half "
                      "a tile",
                      gap);
        problems->push_back(text);
    }
    // A stripe that ends exactly where the blocks begin is accepted.
    if (*level.stripeTop + level.stripeHeight > level.blocksTop) {
        problems->push_back("the stripe lies over the blocks");
    }
}

}  // namespace

std::vector<std::string> LayoutProblems(const LaidOutLevel& level, bool roomToPlay) {
    std::vector<std::string> problems;
    if (!level.refusal.empty()) {
        problems.push_back(level.refusal);
        return problems;
    }
    SilhouetteProblems(level, &problems);
    if (level.blocks.empty()) {
        problems.push_back("the game lays out no blocks");
    }
    BlockProblems(level, roomToPlay, &problems);
    if (roomToPlay && !level.blocks.empty()) {
        StripeProblems(level, &problems);
    }
    return problems;
}

}  // namespace tessera::tools
