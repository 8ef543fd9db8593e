/*
 * Holds the fixed list of displays, built on the first call and shared by reference afterwards;
 * `GameSettings` takes the first entry, so the list must not be empty.
 */
#include "tools/lib/CheckedDisplays.hpp"

namespace tessera::tools {

const std::vector<CheckedDisplay>& CheckedDisplays() {
    static const std::vector<CheckedDisplay> displays = {
        {"480 x 853", OsKind::Android, Size{720, 1280}, true},
        {"480 x 854", OsKind::Desktop, Size{480, 854}, true},
        {"480 x 800", OsKind::Android, Size{480, 800}, true},
        {"480 x 640", OsKind::Android, Size{1536, 2048}, false},
        {"480 x 1120", OsKind::Android, Size{1080, 2520}, false},
    };
    return displays;
}

}  // namespace tessera::tools
