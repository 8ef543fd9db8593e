/*
 * Turns designed levels into the text of the level file, built in memory in one stream that is
 * handed down from file to world, level and block. Ids are not stored in the designs: each comes
 * from a position in its vector, so moving a world, level or block renames its sections.
 */
#include "tools/lib/LevelSet.hpp"

#include <cstdio>
#include <sstream>

#include "content/SectionNames.hpp"

namespace tessera::tools {

namespace {

void WriteColour(std::ostringstream& out, Color c) {
    out << "color_r=" << c.r << "\ncolor_g=" << c.g << "\ncolor_b=" << c.b << "\n";
}

// Puts the mark on each line, since a header line without it would be read as level data. An empty
// line becomes a bare mark, and an empty text writes nothing.
void WriteComment(std::ostringstream& out, const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        out << (line.empty() ? ";" : "; " + line) << "\n";
    }
}

void WriteLevel(std::ostringstream& out, int world, int id, const LevelDesign& level) {
    const Difficulty& d = level.difficulty;
    char guesses[32];
    std::snprintf(guesses, sizeof guesses, "%.2f", d.guesses);
    out << "; " << level.picture << ": " << level.blocks.size() << " blocks, " << d.solutions
        << (d.solutions == 1 ? " solution" : " solutions") << (d.exact ? "" : " or more") << ", "
        << guesses << " guesses, seed " << level.seed << "\n";
    SilhouetteText text = EncodeSilhouette(level.silhouette);
    out << "[" << LevelSection(world, id) << "]\n";
    out << "name=" << level.picture << "\n";
    out << "solutionWidth=" << text.width << "\nsolution=" << text.digits << "\n";
    WriteColour(out, level.colour);
    out << "\n";
    // The index is the block id in the section name, so blocks must already be in id order.
    for (size_t b = 0; b < level.blocks.size(); ++b) {
        out << "[" << BlockSection(world, id, static_cast<int>(b)) << "]\n";
        WriteColour(out, level.blocks[b].colour);
        out << "shape_id=" << level.blocks[b].shapeId << "\n\n";
    }
}

}  // namespace

// Normalising first lets the loops start at 0 and cover the whole bounding box, with 0 for the
// holes. Tiles (0, 0), (0, 1) and (1, 1), as column and row, give width 2 and digits 1011; the
// width is needed to split the digits into rows again.
SilhouetteText EncodeSilhouette(const Polyomino& silhouette) {
    Polyomino tiles = silhouette.normalized();
    SilhouetteText text{tiles.width(), ""};
    for (int row = 0; row < tiles.height(); ++row) {
        for (int column = 0; column < tiles.width(); ++column) {
            text.digits += tiles.contains(Cell{column, row}) ? '1' : '0';
        }
    }
    return text;
}

std::string LevelsIniText(const LevelSet& levels, const std::string& header) {
    std::ostringstream out;
    WriteComment(out, header);
    out << "\n";
    for (size_t w = 0; w < levels.size(); ++w) {
        out << "; ---- world " << w << ": " << levels[w].name << " ----\n\n";
        for (size_t l = 0; l < levels[w].levels.size(); ++l) {
            WriteLevel(out, static_cast<int>(w), static_cast<int>(l), levels[w].levels[l]);
        }
    }
    return out.str();
}

}  // namespace tessera::tools
