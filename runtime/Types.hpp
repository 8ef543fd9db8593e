#pragma once

#include <cstdint>
#include <optional>

namespace tessera {

// Entities refer to each other by id; -1 is "no entity". Ids are never reused in a run.
using EntityId = std::int64_t;
inline constexpr EntityId kNoEntity = -1;

using SpriteId = int;
using FontId = int;
using SoundId = int;
inline constexpr SpriteId kNoSprite = -1;
inline constexpr FontId kNoFont = -1;

// An RGB colour, each component 0 to 255.
struct Color {
    int r = 255;
    int g = 255;
    int b = 255;
    constexpr bool operator==(const Color&) const = default;
};

// A colour that may be "no colour" (-1 in the game's own terms).
using OptColor = std::optional<Color>;

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

struct Size {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned area in view pixels. A rectangle of no width or height is a point or a line:
// it contains only the points that lie on it exactly.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool contains(double x, double y) const {
        bool inX = right > left ? (x >= left && x < right) : x == left;
        bool inY = bottom > top ? (y >= top && y < bottom) : y == top;
        return inX && inY;
    }
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

}  // namespace tessera
