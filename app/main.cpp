#include "app/Options.hpp"
#include "app/Run.hpp"

int main(int argc, char** argv) {
    tessera::Options options;
    if (auto code = tessera::ParseOptions(argc, argv, &options)) {
        return *code;
    }
    return tessera::RunGame(options, argv[0]);
}
