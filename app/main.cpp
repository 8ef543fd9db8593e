/*
 * Parses the command line and runs one mode: a data reset wins over the sprite sheet, and the game
 * is the default.
 */
#include "app/Options.hpp"
#include "app/ResetData.hpp"
#include "app/Run.hpp"
#include "app/SpriteSheet.hpp"

int main(int argc, char** argv) {
    tessera::Options options;
    // An exit code of 0 ends the program here too, since the test is whether a code is present.
    if (auto code = tessera::ParseOptions(argc, argv, &options)) {
        return *code;
    }
    if (options.resetData) {
        return tessera::RunResetData(options);
    }
    if (!options.spriteSheet.empty()) {
        return tessera::RunSpriteSheet(options);
    }
    return tessera::RunGame(options, argv[0]);
}
