#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/lib/Polyomino.hpp"

namespace tessera::tools {

// The largest silhouette a board holds with room to spare: boards are 9 or 10 columns wide
// on a phone held upright, and the blocks need the rows below the silhouette.
inline constexpr int kMaxSilhouetteColumns = 9;
inline constexpr int kMaxSilhouetteRows = 6;

// A target silhouette drawn as a picture of something, with its name ("paper boat"): rows of
// '#' (a tile) and '.' (free).
struct SilhouettePicture {
    std::string name;
    std::vector<std::string> rows;
};

// Every picture the levels are cut from, from the smallest to the largest.
const std::vector<SilhouettePicture>& SilhouettePictures();

// Pictures written one after the other: a line with the name, the rows, a blank line. A line
// of '#' and '.' is a row; any other line names the next picture.
std::vector<SilhouettePicture> ReadSilhouettePictures(const std::string& text);

std::optional<SilhouettePicture> FindSilhouettePicture(const std::string& name);

// The picture's tiles, column and row from its top-left corner.
Polyomino SilhouetteCells(const SilhouettePicture& picture);

// What is wrong with a picture for the game ("is 10 columns wide", "falls apart", ...), or an
// empty text when nothing is.
std::string SilhouetteProblem(const SilhouettePicture& picture);

}  // namespace tessera::tools
