#pragma once

#include <string>
#include <vector>

#include "runtime/OsKind.hpp"
#include "runtime/Types.hpp"

namespace tessera::tools {

// A display every shipped level is laid out on by the game itself before it ships.
struct CheckedDisplay {
    std::string name;  // the game screen's view size, "480 x 853"
    OsKind os = OsKind::Desktop;
    Size display;
    // Phones held upright (9:16 and 3:5) and the desktop: the silhouette, the blocks and the stripe
    // must keep apart there, and every block must find a place with a free tile around it.
    // On the others every block must still be laid out on the board, clear of the rest.
    bool roomToPlay = false;
};

// 9:16 phone (720 x 1280: view 480 x 853, ads below the board), the desktop (480 x 854, the
// larger bottom margin), a 3:5 phone (480 x 800, the shortest board that must leave room to
// play), 3:4 (1536 x 2048: 480 x 640) and 9:21 (1080 x 2520: 480 x 1120).
const std::vector<CheckedDisplay>& CheckedDisplays();

}  // namespace tessera::tools
