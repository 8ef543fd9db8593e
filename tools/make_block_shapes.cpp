// Writes the block-shape file: every fixed polyomino of 1 to 5 squares.
#include <CLI/CLI.hpp>
#include <iostream>

#include "runtime/AtomicFile.hpp"
#include "tools/lib/BlockShapeCatalog.hpp"

// Builds the full text in memory before writing, and returns 1 with a reason on the error stream
// if the write fails.
int main(int argc, char** argv) {
    CLI::App app{"Writes block_shapes.ini with every fixed polyomino of 1 to 5 squares"};
    std::string out;
    app.add_option("OUT.ini", out, "the file to write")->required();
    // This macro returns from main by itself for wrong arguments or a help request, so nothing is
    // written then.
    CLI11_PARSE(app, argc, argv);

    using namespace tessera;
    std::string text = tools::BlockShapesIniText(tools::BlockShapeCatalog(5));
    std::string why;
    if (!WriteFileAtomically(out, text, &why)) {
        std::cerr << "make_block_shapes: could not write " << out << ": " << why << "\n";
        return 1;
    }
    return 0;
}
