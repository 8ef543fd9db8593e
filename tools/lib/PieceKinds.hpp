#pragma once

#include <cstdint>
#include <vector>

#include "tools/lib/TilingSolver.hpp"

namespace tessera::tools {

// Pieces of a tiling problem grouped into kinds: equal pieces (the same orientations) form one
// kind with a count when they are interchangeable; otherwise every piece is a kind of its own.
struct PieceKind {
    std::vector<Polyomino> orientations;  // distinct and non-empty
    std::vector<int> pieces;              // indices into the problem's pieces, ascending
    int squares() const { return orientations.empty() ? 0 : orientations.front().size(); }
};

std::vector<PieceKind> GroupPieces(const TilingProblem& problem, bool interchangeable);

// False when no exact cover can exist whatever the layout: a piece without a shape, a piece
// whose orientations differ in size, or pieces whose squares do not add up to the region.
bool AreasMatch(const TilingProblem& problem, const std::vector<PieceKind>& kinds);

// A placement of one piece of a kind; its orientation indexes the kind's orientations.
struct KindPlacement {
    int kind = 0;
    PiecePlacement placement;
};

// Counts solutions and nodes for a search engine, keeps the first solution, calls the
// solution callback and says when the search must stop.
class SearchTally {
  public:
    SearchTally(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                const SolveOptions& options);

    bool stopped() const { return stopped_; }
    // Counts one placement tried; false (and the search stops) once the node limit is reached.
    bool enterNode();
    // For engines that count their own nodes: the total, and whether they hit the limit.
    void reportNodes(std::uint64_t nodes, bool hitLimit);
    void solution(const std::vector<KindPlacement>& chosen);
    // For counts by symmetry: each solution found from now on counts `weight` times, and the
    // total is divided at the end.
    void setWeight(std::uint64_t weight) { weight_ = weight; }
    void divideCount(std::uint64_t divisor) { result_.solutions /= divisor; }
    SolveResult take() { return std::move(result_); }

  private:
    std::vector<PiecePlacement> perPiece(const std::vector<KindPlacement>& chosen) const;
    void stop(SearchEnd why);

    const TilingProblem& problem_;
    const std::vector<PieceKind>& kinds_;
    const SolveOptions& options_;
    SolveResult result_;
    bool stopped_ = false;
    std::uint64_t weight_ = 1;
};

}  // namespace tessera::tools
