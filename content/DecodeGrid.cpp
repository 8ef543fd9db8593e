#include <algorithm>

#include "content/Content.hpp"

namespace tessera {

Grid DecodeGrid(const std::string& text, int width) {
    if (width <= 0 || text.empty()) {
        return Grid();
    }
    // A text shorter than one row gives a grid only as wide as the text; the characters still
    // go to column k mod width, so nothing lands outside it.
    // Longer texts are no content of ours; the cap keeps the counts below in range.
    int length = static_cast<int>(std::min<std::size_t>(text.size(), 1 << 30));
    int rows = length / width + (length % width != 0 ? 1 : 0);
    Grid grid(std::min(width, length), rows);
    int row = 0;
    for (int i = 1; i <= length; ++i) {
        char c = text[i - 1];
        int value = (c >= '0' && c <= '9') ? c - '0' : 0;
        grid.set(i - 1 - row * width, row, value);
        if (i % width == 0) {
            ++row;
        }
    }
    return grid;
}

}  // namespace tessera
