/*
 * Writes planned cuts as lettered text pictures and reads them back. Writing shifts each cut to
 * its bounding box and draws its blocks by letter. Reading goes line by line: a level line opens a
 * level, rows collect under it, and the next world or level line, or the end of the text, closes
 * it. Closing turns the letters back into blocks, which join the latest world, or else records a
 * problem.
 */
#include "tools/lib/PlannedCuts.hpp"

#include <map>
#include <sstream>

namespace tessera::tools {

namespace {

constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The length of kLetters without its terminating zero, so that BlockOf never matches that zero as
// a letter.
constexpr int kMostBlocks = 52;

void WriteCut(std::ostringstream& out, const PlannedCut& cut) {
    out << "level " << cut.seed << " " << cut.picture << "\n";
    // The offsets come from the whole picture, so its leftmost column and topmost row land on
    // index 0. A cut whose squares start at column 3 is therefore read back starting at column 0.
    Polyomino all = SilhouetteOfCut(cut);
    std::vector<std::string> rows(static_cast<size_t>(all.height()),
                                  std::string(static_cast<size_t>(all.width()), '.'));
    for (size_t b = 0; b < cut.blocks.size() && b < kMostBlocks; ++b) {
        const CutBlock& block = cut.blocks[b];
        for (const Cell& c : block.shape.cells()) {
            int column = c.column + block.column - all.minColumn();
            int row = c.row + block.row - all.minRow();
            rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = kLetters[b];
        }
    }
    for (const std::string& row : rows) {
        out << row << "\n";
    }
    out << "\n";
}

// The position in kLetters is the block id: 'a' gives 0, 'z' 25 and 'C' 28. Other characters, '.'
// included, give -1.
int BlockOf(char letter) {
    const char* at = std::char_traits<char>::find(kLetters, kMostBlocks, letter);
    return at == nullptr ? -1 : static_cast<int>(at - kLetters);
}

// A level being read: its header and its rows so far.
struct OpenLevel {
    // Number of the level line itself, which problems found at closing time are reported under.
    int line = 0;
    PlannedCut cut;
    std::vector<std::string> rows;
};

std::string BlockName(int b) {
    return std::string("block ") + kLetters[b];
}

// The blocks of the rows, or the reason they make none.
std::string BuildBlocks(const OpenLevel& open, const ShapeLibrary& shapes, PlannedCut* cut) {
    // An ordered map, so blocks come out in id order whatever order their letters appear in, and a
    // gap shows up as a jump in the keys.
    std::map<int, std::vector<Cell>> cells;
    for (size_t r = 0; r < open.rows.size(); ++r) {
        for (size_t c = 0; c < open.rows[r].size(); ++c) {
            char ch = open.rows[r][c];
            int b = BlockOf(ch);
            if (ch != '.' && b < 0) {
                return std::string("'") + ch + "' is neither a block letter nor '.'";
            }
            if (b >= 0) {
                cells[b].push_back(Cell{static_cast<int>(c), static_cast<int>(r)});
            }
        }
    }
    if (cells.empty()) {
        return "the level has no blocks";
    }
    int expected = 0;
    for (const auto& [b, squares] : cells) {
        // Keys ascend from 0 or more, so b is never below expected. With letters a and c, the
        // second pass has b = 2 and expected = 1, and block b is named as missing.
        if (b != expected) {
            return BlockName(expected) + " is missing: blocks are lettered from a without gaps";
        }
        ++expected;
        // The squares are in picture coordinates, and the shape and its offset are split here. For
        // the rows "aab" and "abb", block b has its corner at column 1, row 0, and its normalised
        // squares are (1,0), (0,1) and (1,1).
        Polyomino placed(squares);
        std::optional<int> id = shapes.idOf(placed.normalized());
        if (!id) {
            return BlockName(b) + " is not a shape of the block-shape file";
        }
        cut->blocks.push_back(
            CutBlock{*id, placed.normalized(), placed.minColumn(), placed.minRow()});
    }
    return "";
}

}  // namespace

Polyomino SilhouetteOfCut(const PlannedCut& cut) {
    std::vector<Cell> cells;
    for (const CutBlock& b : cut.blocks) {
        for (const Cell& c : b.shape.cells()) {
            cells.push_back(Cell{c.column + b.column, c.row + b.row});
        }
    }
    return Polyomino(std::move(cells));
}

std::string PlannedCutsText(const PlannedCuts& cuts, const std::string& header) {
    std::ostringstream out;
    std::istringstream lines(header);
    std::string line;
    while (std::getline(lines, line)) {
        // Prefixing every header line makes the reader skip it as a comment, even one that starts
        // with "world" or "level".
        out << (line.empty() ? ";" : "; " + line) << "\n";
    }
    for (const PlannedCutWorld& world : cuts) {
        out << "\nworld " << world.name << "\n\n";
        for (const PlannedCut& cut : world.levels) {
            WriteCut(out, cut);
        }
    }
    return out.str();
}

PlannedCuts ReadPlannedCuts(const std::string& text, const ShapeLibrary& shapes,
                            std::vector<std::string>* problems) {
    PlannedCuts cuts;
    std::optional<OpenLevel> open;
    // A level opens only after a world exists, and a world line closes the open level before
    // adding its own world, so cuts.back() is the world the level was read under.
    auto close = [&] {
        if (!open) {
            return;
        }
        std::string why = BuildBlocks(*open, shapes, &open->cut);
        if (why.empty()) {
            cuts.back().levels.push_back(std::move(open->cut));
        } else {
            problems->push_back("line " + std::to_string(open->line) + ": " + why);
        }
        open.reset();
    };
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Blank lines are skipped without closing the level. A row without tiles must be written
        // with '.', or the rows below it would move up.
        if (line.empty() || line[0] == ';') {
            continue;
        }
        // Rows have no spaces, so a block lettered "level" is no level line.
        std::istringstream words(line);
        std::string word;
        words >> word;
        bool keyword = line.find(' ') != std::string::npos;
        if (keyword && word == "world") {
            close();
            std::string name;
            std::getline(words >> std::ws, name);
            cuts.push_back(PlannedCutWorld{name, {}});
        } else if (keyword && word == "level") {
            close();
            OpenLevel next;
            next.line = number;
            bool seeded = static_cast<bool>(words >> next.cut.seed);
            // Takes the rest of the line, so picture names may contain spaces.
            std::getline(words >> std::ws, next.cut.picture);
            if (cuts.empty() || !seeded || next.cut.picture.empty()) {
                problems->push_back("line " + std::to_string(number) +
                                    ": a level needs a world above it, a seed and a picture");
                // No level is open now, so rows that follow are reported one by one as belonging
                // to no level.
                continue;
            }
            open = std::move(next);
        } else if (open) {
            open->rows.push_back(line);
        } else {
            problems->push_back("line " + std::to_string(number) + ": \"" + line +
                                "\" belongs to no level");
        }
    }
    // The last level has no later header to close it.
    close();
    return cuts;
}

}  // namespace tessera::tools
