#include "runtime/sdl/FrameShift.hpp"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace tessera {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Everything of an item but where it lies.
std::uint64_t LookKey(const CanvasItem& c) {
    std::uint64_t h = c.id * 0x9E3779B97F4A7C15ULL;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0xBF58476D1CE4E5B9ULL; };
    mix(static_cast<std::uint64_t>(c.kind) | static_cast<std::uint64_t>(c.blend) << 8 |
        static_cast<std::uint64_t>(c.flip) << 16);
    mix(static_cast<std::uint64_t>(c.r) | c.g << 8 | c.b << 16 |
        static_cast<std::uint64_t>(c.a) << 24);
    mix(static_cast<std::uint64_t>(c.dst.w) << 32 | static_cast<std::uint32_t>(c.dst.h));
    mix(static_cast<std::uint64_t>(c.src.x) << 32 | static_cast<std::uint32_t>(c.src.y));
    mix(static_cast<std::uint64_t>(c.src.w) << 32 | static_cast<std::uint32_t>(c.src.h));
    mix(static_cast<std::uint64_t>(c.clip.x) << 32 | static_cast<std::uint32_t>(c.clip.y));
    mix(static_cast<std::uint64_t>(c.clip.w) << 32 | static_cast<std::uint32_t>(c.clip.h));
    return h;
}

bool SameLook(const CanvasItem& a, const CanvasItem& b) {
    CanvasItem moved = a;
    moved.dst.x = b.dst.x;
    moved.dst.y = b.dst.y;
    return moved == b;
}

// Fills over the whole area look the same wherever the area's pixels come from.
bool Uniform(const CanvasItem& item, const SDL_Rect& area) {
    return item.kind == CanvasItem::Kind::Fill && Contains(item.bounds(), area);
}

}  // namespace

std::optional<FrameShift> FindShift(const std::vector<CanvasItem>& before,
                                    const std::vector<CanvasItem>& now) {
    constexpr std::size_t kCandidates = 4;
    constexpr std::size_t kMostOffsets = 256;
    // The last frame's items by look, in their order: one sorted list, nothing allocated an item.
    using Look = std::pair<std::uint64_t, std::uint32_t>;  // look, index in `before`
    std::vector<Look> looks;
    looks.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        looks.emplace_back(LookKey(before[i]), static_cast<std::uint32_t>(i));
    }
    std::sort(looks.begin(), looks.end());
    // Moved area by port and offset.
    using Offset = std::tuple<int, int, int, int, int, int>;  // port x, y, w, h, dx, dy
    std::vector<std::pair<Offset, long long>> moved;
    for (const CanvasItem& item : now) {
        if (Uniform(item, item.clip)) {
            continue;
        }
        std::uint64_t key = LookKey(item);
        auto it = std::lower_bound(looks.begin(), looks.end(), Look{key, 0});
        for (std::size_t seen = 0; it != looks.end() && it->first == key && seen < kCandidates;
             ++it, ++seen) {
            const CanvasItem& old = before[it->second];
            int dx = item.dst.x - old.dst.x;
            int dy = item.dst.y - old.dst.y;
            if ((dx != 0 || dy != 0) && SameLook(old, item)) {
                Offset offset{item.clip.x, item.clip.y, item.clip.w, item.clip.h, dx, dy};
                auto at = std::find_if(moved.begin(), moved.end(),
                                       [&offset](const auto& m) { return m.first == offset; });
                if (at == moved.end()) {
                    if (moved.size() == kMostOffsets) {
                        return std::nullopt;  // things moving every way: nothing moved whole
                    }
                    moved.emplace_back(offset, 0);
                    at = moved.end() - 1;
                }
                at->second += Area(item.bounds());
            }
        }
    }
    // The largest moved area; of equal ones, the first offset in order, as a map would give.
    std::sort(moved.begin(), moved.end());
    const Offset* best = nullptr;
    long long bestArea = 0;
    for (const auto& [offset, area] : moved) {
        if (area > bestArea) {
            best = &offset;
            bestArea = area;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    auto [x, y, w, h, dx, dy] = *best;
    FrameShift shift{SDL_Rect{x, y, w, h}, dx, dy};
    // Worth it when the moved items cover a good part of the port and the move is short.
    if (bestArea * 4 < Area(shift.area) || std::abs(dx) * 2 > w || std::abs(dy) * 2 > h) {
        return std::nullopt;
    }
    // Scaled or flipped pictures sample differently where the port cuts them: not moved.
    for (const auto* frame : {&before, &now}) {
        for (const CanvasItem& item : *frame) {
            if (!item.exact() && SameRect(item.clip, shift.area)) {
                return std::nullopt;
            }
        }
    }
    return shift;
}

std::vector<CanvasItem> ShiftedFrame(const std::vector<CanvasItem>& before, const FrameShift& shift,
                                     DirtyRegion& dirty) {
    const SDL_Rect& area = shift.area;
    std::vector<CanvasItem> out;
    out.reserve(before.size());
    for (const CanvasItem& item : before) {
        SDL_Rect b = item.bounds();
        SDL_Rect inside;
        if (!Intersect(b, area, &inside) || Uniform(item, area)) {
            out.push_back(item);
        } else if (SameRect(item.clip, area)) {
            CanvasItem moved = item;
            moved.dst.x += shift.dx;
            moved.dst.y += shift.dy;
            out.push_back(moved);
        } else {
            // Drawn over the area from another layer: its pixels went with the move.
            SDL_Rect carried{inside.x + shift.dx, inside.y + shift.dy, inside.w, inside.h};
            SDL_Rect stale;
            if (Intersect(carried, area, &stale)) {
                dirty.add(stale);
            }
            dirty.add(b);
            out.push_back(item);
        }
    }
    // The strips the move uncovered.
    if (shift.dy > 0) {
        dirty.add(SDL_Rect{area.x, area.y, area.w, shift.dy});
    } else if (shift.dy < 0) {
        dirty.add(SDL_Rect{area.x, area.y + area.h + shift.dy, area.w, -shift.dy});
    }
    if (shift.dx > 0) {
        dirty.add(SDL_Rect{area.x, area.y, shift.dx, area.h});
    } else if (shift.dx < 0) {
        dirty.add(SDL_Rect{area.x + area.w + shift.dx, area.y, -shift.dx, area.h});
    }
    return out;
}

void ShiftPixels(SDL_Surface* surface, const FrameShift& shift) {
    SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect area;
    SDL_Rect target;
    if (!Intersect(shift.area, whole, &area) ||
        !Intersect(SDL_Rect{area.x + shift.dx, area.y + shift.dy, area.w, area.h}, area, &target)) {
        return;
    }
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    std::size_t bytes = static_cast<std::size_t>(target.w) * 4;
    auto row = [&](int y) {
        std::uint8_t* to = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch + target.x * 4;
        const std::uint8_t* from = pixels +
                                   static_cast<std::ptrdiff_t>(y - shift.dy) * surface->pitch +
                                   (target.x - shift.dx) * 4;
        std::memmove(to, from, bytes);
    };
    if (shift.dy > 0) {
        for (int y = target.y + target.h - 1; y >= target.y; --y) {
            row(y);
        }
    } else {
        for (int y = target.y; y < target.y + target.h; ++y) {
            row(y);
        }
    }
}

}  // namespace tessera
