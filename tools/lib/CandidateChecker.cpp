/*
 * Passes a level design through a real level file in a scratch folder and hands what was read back
 * to the level checker, so the verdict is on the parsed level and not on the design in memory.
 */
#include "tools/lib/CandidateChecker.hpp"

#include <fstream>
#include <sstream>

#include "content/Content.hpp"

namespace tessera::tools {

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scratch folder with the block-shape file in it, ready before the game first reads it.
const ScratchFolder& WithShapes(const ScratchFolder& folder, const std::string& shapesFile) {
    folder.write(kBlockShapesFile, ReadFile(shapesFile));
    return folder;
}

ShapeLibrary ReadShapes(const std::string& path) {
    std::vector<std::string> problems;
    return ReadShapeLibrary(path, &problems);
}

}  // namespace

// `folder_` must stay declared before `checker_`: the shapes are written into it while the
// checker's first argument is being worked out.
CandidateChecker::CandidateChecker(const std::string& shapesFile)
    : folder_("candidate"),
      checker_(WithShapes(folder_, shapesFile).path(), ReadShapes(shapesFile)) {}

std::vector<std::string> CandidateChecker::problems(const LevelDesign& design, Color worldColour) {
    LevelSet alone{WorldDesign{"candidate", {design}}};
    bool written = false;
    std::string path =
        folder_.write(kLevelsFile, LevelsIniText(alone, "A level tried out."), &written);
    if (!written) {
        return {"the scratch level file " + path + " could not be written"};
    }
    // From here on only the parsed copy counts; a file that yields no world or no level is itself
    // reported as the one problem.
    std::vector<FileWorld> worlds = ReadLevelFile(path);
    if (worlds.empty() || worlds.front().levels.empty()) {
        return {"the written level cannot be read back"};
    }
    return checker_.problems(worlds.front().levels.front(), worldColour);
}

}  // namespace tessera::tools
