/*
 * Parses picture text into named rows, finds pictures by name, turns them into cells and checks
 * them against the game's limits. The parser refuses nothing, so flaws such as uneven rows come to
 * light only in SilhouetteProblem.
 */
#include "tools/lib/Silhouettes.hpp"

#include <sstream>

namespace tessera::tools {

std::vector<SilhouettePicture> ReadSilhouettePictures(const std::string& text) {
    std::vector<SilhouettePicture> pictures;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        // With no picture begun yet, even a line such as "##" becomes a name, as there is nothing
        // to add the row to. Blank lines are just skipped, so they do not end a picture: only a
        // new name does.
        if (line.find_first_not_of("#.") == std::string::npos && !pictures.empty()) {
            pictures.back().rows.push_back(line);
        } else {
            pictures.push_back(SilhouettePicture{line, {}});
        }
    }
    return pictures;
}

std::optional<SilhouettePicture> FindSilhouettePicture(const std::string& name) {
    for (const SilhouettePicture& p : SilhouettePictures()) {
        if (p.name == name) {
            return p;
        }
    }
    return std::nullopt;
}

Polyomino SilhouetteCells(const SilhouettePicture& picture) {
    return PolyominoFromPicture(picture.rows);
}

std::string SilhouetteProblem(const SilhouettePicture& picture) {
    Polyomino cells = SilhouetteCells(picture);
    // Comes first because the later checks read the first row, which a picture without rows does
    // not have.
    if (cells.empty()) {
        return "has no tiles";
    }
    for (const std::string& row : picture.rows) {
        if (row.find_first_not_of("#.") != std::string::npos) {
            return "has a character that is neither '#' nor '.'";
        }
        if (row.size() != picture.rows.front().size()) {
            return "has rows of different lengths";
        }
    }
    // Normalizing moves the cells if the top row or left column is empty; the size comparison
    // finds the other two edges. The rows "#." and "#." pass the first test but are 1 wide, not 2.
    // Rows are known to be equally long here, so the first speaks for all.
    if (cells.normalized() != cells || cells.width() != static_cast<int>(picture.rows[0].size()) ||
        cells.height() != static_cast<int>(picture.rows.size())) {
        return "has an empty row or column at its edge";
    }
    if (cells.width() > kMaxSilhouetteColumns) {
        return "is " + std::to_string(cells.width()) + " columns wide";
    }
    if (cells.height() > kMaxSilhouetteRows) {
        return "is " + std::to_string(cells.height()) + " rows high";
    }
    if (!cells.connected()) {
        return "falls apart";
    }
    return "";
}

}  // namespace tessera::tools
