#include "app/ResetData.hpp"

#include <cstdio>

namespace tessera {

int RunResetData(const Options&) {
    std::fprintf(stderr, "--reset-data is not available yet\n");
    return 1;
}

}  // namespace tessera
