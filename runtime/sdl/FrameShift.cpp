#include "runtime/sdl/FrameShift.hpp"

#include "runtime/sdl/Coverage.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace tessera {

namespace {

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

// An item of the new frame found at another place in the last one.
struct Moved {
    std::size_t item;  // in `now`
    SDL_Rect port;
    int dx;
    int dy;
    SDL_Rect extent;  // where it was and where it is
    long long area;   // its pixels now
};

// Two moves by the same offset in the same port. (Compared field by field: a scrolled frame
// compares thousands of pairs.)
bool SameOffset(const Moved& a, const Moved& b) {
    return a.dy == b.dy && a.dx == b.dx && SameRect(a.port, b.port);
}

// Offsets in order: port, then dx, dy.
bool OffsetBefore(const Moved& a, const Moved& b) {
    return std::tie(a.port.x, a.port.y, a.port.w, a.port.h, a.dx, a.dy) <
           std::tie(b.port.x, b.port.y, b.port.w, b.port.h, b.dx, b.dy);
}

// Of two moves by one offset, the one nearer the top first.
bool Above(const Moved& a, const Moved& b) {
    if (a.extent.y != b.extent.y) {
        return a.extent.y < b.extent.y;
    }
    return std::tie(a.extent.x, a.extent.h, a.extent.w, a.area) <
           std::tie(b.extent.x, b.extent.h, b.extent.w, b.area);
}

// A band of items that moved by one offset: rows of the view that touch or overlap.
struct Band {
    FrameShift shift;
    long long moved = 0;  // the items' pixels
};

// The items of `now` that the last frame drew elsewhere, each with the offsets it may have
// moved by. An item that the last frame drew at the same place did not move.
std::vector<Moved> MovedItems(const std::vector<CanvasItem>& before,
                              const std::vector<CanvasItem>& now) {
    constexpr std::ptrdiff_t kNearest = 2;  // candidates on either side in the draw order
    // The last frame's items by look, then in their order: one sorted list.
    using Look = std::pair<std::uint64_t, std::uint32_t>;  // look, index in `before`
    std::vector<Look> looks;
    looks.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        looks.emplace_back(LookKey(before[i]), static_cast<std::uint32_t>(i));
    }
    std::sort(looks.begin(), looks.end());
    std::vector<Moved> moved;
    std::ptrdiff_t drift = 0;  // where the last frame drew the item just matched, less where now
    for (std::size_t j = 0; j < now.size(); ++j) {
        const CanvasItem& item = now[j];
        if (Uniform(item, item.clip)) {
            continue;
        }
        // Equal pictures (the tiles of a panel) share a look: the item's own is the one nearest
        // to it in the draw order, which a scrolled list keeps but for the items that came or
        // went before it.
        std::uint64_t key = LookKey(item);
        auto first = std::lower_bound(looks.begin(), looks.end(), Look{key, 0});
        auto last = std::upper_bound(first, looks.end(),
                                     Look{key, std::numeric_limits<std::uint32_t>::max()});
        std::ptrdiff_t hint = std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(j) + drift);
        auto at = std::lower_bound(first, last, Look{key, static_cast<std::uint32_t>(hint)});
        auto from = at - std::min(kNearest, at - first);
        auto to = at + std::min(kNearest, last - at);
        std::size_t found = moved.size();
        bool stayed = false;
        std::ptrdiff_t nearest = -1;
        for (auto it = from; it != to && !stayed; ++it) {
            const CanvasItem& old = before[it->second];
            if (!SameLook(old, item)) {
                continue;
            }
            int dx = item.dst.x - old.dst.x;
            int dy = item.dst.y - old.dst.y;
            stayed = dx == 0 && dy == 0;
            if (nearest < 0 || std::abs(static_cast<std::ptrdiff_t>(it->second) - hint) <
                                   std::abs(nearest - hint)) {
                nearest = it->second;
            }
            moved.push_back(Moved{j, item.clip, dx, dy, Union(old.bounds(), item.bounds()),
                                  Area(item.bounds())});
        }
        if (stayed) {
            moved.resize(found);
        }
        if (nearest >= 0) {
            drift = nearest - static_cast<std::ptrdiff_t>(j);
        }
    }
    return moved;
}

// Of the places an item may have come from, the one whose offset most of the picture moved by:
// an item equal to others is told from them by what the rest did (of offsets with as many votes,
// the first in order). Leaves the items in order of offset, then from the top; none when they
// may have moved by too many offsets to be worth sorting out.
void KeepLikeliestOffsets(std::vector<Moved>& moved, std::size_t items) {
    constexpr std::size_t kMostOffsets = 1024;
    // Each move's offset among the few in play (a list moves by one, its rows a pixel apart at
    // most): numbered as first met, the number most often the last one's.
    std::vector<const Moved*> offsets;
    std::vector<std::uint32_t> offsetOf(moved.size());
    std::uint32_t last = 0;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (offsets.empty() || !SameOffset(*offsets[last], moved[i])) {
            auto it = std::find_if(offsets.begin(), offsets.end(),
                                   [&](const Moved* o) { return SameOffset(*o, moved[i]); });
            if (it == offsets.end()) {
                if (offsets.size() == kMostOffsets) {
                    moved.clear();
                    return;
                }
                it = offsets.insert(offsets.end(), &moved[i]);
            }
            last = static_cast<std::uint32_t>(it - offsets.begin());
        }
        offsetOf[i] = last;
    }
    // The offsets' places in order, and their votes: the pixels of all that may have moved by
    // each.
    std::vector<std::uint32_t> byOrder(offsets.size());
    std::iota(byOrder.begin(), byOrder.end(), 0u);
    std::sort(byOrder.begin(), byOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        return OffsetBefore(*offsets[a], *offsets[b]);
    });
    std::vector<std::uint32_t> rank(offsets.size());
    for (std::uint32_t r = 0; r < byOrder.size(); ++r) {
        rank[byOrder[r]] = r;
    }
    std::vector<long long> votes(offsets.size(), 0);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        votes[offsetOf[i]] += moved[i].area;
    }
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> best(items, kNone);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        std::size_t& b = best[moved[i].item];
        long long v = votes[offsetOf[i]];
        long long bv = b == kNone ? -1 : votes[offsetOf[b]];
        if (v > bv || (v == bv && rank[offsetOf[i]] < rank[offsetOf[b]])) {
            b = i;
        }
    }
    // The kept moves sorted by their offset's place, then from the top.
    std::vector<std::pair<std::uint32_t, Moved>> kept;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (best[moved[i].item] == i) {
            kept.emplace_back(rank[offsetOf[i]], moved[i]);
        }
    }
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : Above(a.second, b.second);
    });
    moved.resize(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        moved[i] = kept[i].second;
    }
}

// Whether a band may take in the next item that moved by its offset, the rows between them and
// all. Fills over the whole joined part look the same wherever their pixels come from (the
// screen's background between two panels of a list). Anything else in the gap stayed where it
// was (a decoration drifting behind the list): the move carries its pixels along, and it is drawn
// again where they went and where it is. That is worth it while it costs less than the strip the
// move would leave to draw at the band's edge. A scaled picture in the gap parts them: it would
// keep the joined part from moving at all.
bool JoinsAcrossGap(const std::vector<CanvasItem>& before, const std::vector<CanvasItem>& now,
                    const SDL_Rect& band, const Moved& next) {
    SDL_Rect joined = Union(band, next.extent);
    int top = band.y + band.h;
    SDL_Rect gap{joined.x, top, joined.w, next.extent.y - top};
    long long strip = static_cast<long long>(std::abs(next.dy)) * std::min(band.w, next.extent.w) +
                      static_cast<long long>(std::abs(next.dx)) * std::min(band.h, next.extent.h);
    long long carried = 0;
    SDL_Rect part;
    for (const auto* frame : {&before, &now}) {
        for (const CanvasItem& item : *frame) {
            if (!Intersect(item.bounds(), gap, &part) || Uniform(item, joined)) {
                continue;
            }
            carried += 2 * Area(part);
            if (!item.exact() || carried > strip) {
                return false;
            }
        }
    }
    return true;
}

// The moved items (in order of offset, then from the top) gathered into bands; empty when
// things moved every way.
std::vector<Band> MovedBands(const std::vector<Moved>& moved, const std::vector<CanvasItem>& before,
                             const std::vector<CanvasItem>& now) {
    constexpr std::size_t kMostOffsets = 256;
    std::vector<Band> bands;
    std::size_t offsets = 0;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const Moved& m = moved[i];
        bool sameOffset = i > 0 && SameOffset(moved[i - 1], m);
        if (!sameOffset && ++offsets > kMostOffsets) {
            return {};  // nothing moved whole
        }
        Band* band = bands.empty() ? nullptr : &bands.back();
        if (sameOffset && band != nullptr &&
            (m.extent.y <= band->shift.area.y + band->shift.area.h ||
             JoinsAcrossGap(before, now, band->shift.area, m))) {
            band->shift.area = Union(band->shift.area, m.extent);
            band->moved += m.area;
        } else {
            bands.push_back(Band{FrameShift{m.port, m.extent, m.dx, m.dy}, m.area});
        }
    }
    return bands;
}

// Scaled or flipped pictures sample differently where the port cuts them: where one lies (in
// either frame), the pixels are not moved.
bool HoldsInexactItem(const std::vector<const CanvasItem*>& inexact, const FrameShift& shift) {
    SDL_Rect part;
    return std::any_of(inexact.begin(), inexact.end(), [&](const CanvasItem* item) {
        return SameRect(item->clip, shift.port) && Intersect(item->bounds(), shift.area, &part);
    });
}

}  // namespace

std::vector<FrameShift> FindShifts(const std::vector<CanvasItem>& before,
                                   const std::vector<CanvasItem>& now) {
    constexpr std::size_t kMostShifts = 8;
    std::vector<Moved> moved = MovedItems(before, now);
    if (moved.empty()) {
        return {};
    }
    KeepLikeliestOffsets(moved, now.size());
    std::vector<Band> bands = MovedBands(moved, before, now);
    // Largest first; of equal ones, the first in order.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const Band& a, const Band& b) { return a.moved > b.moved; });
    std::vector<const CanvasItem*> inexact;
    for (const auto* frame : {&before, &now}) {
        for (const CanvasItem& item : *frame) {
            if (!item.exact()) {
                inexact.push_back(&item);
            }
        }
    }
    std::vector<FrameShift> shifts;
    for (const Band& band : bands) {
        const FrameShift& s = band.shift;
        // Worth it when the moved items cover a good part of the band and the move is short.
        if (band.moved * 4 < Area(s.area) || std::abs(s.dx) * 2 > s.area.w ||
            std::abs(s.dy) * 2 > s.area.h) {
            continue;
        }
        SDL_Rect shared;
        bool overlaps = std::any_of(shifts.begin(), shifts.end(), [&](const FrameShift& t) {
            return Intersect(t.area, s.area, &shared);
        });
        if (overlaps || HoldsInexactItem(inexact, s)) {
            continue;
        }
        shifts.push_back(s);
        if (shifts.size() == kMostShifts) {
            break;
        }
    }
    return shifts;
}

void ShiftFrame(std::vector<CanvasItem>& items, const FrameShift& shift, DirtyRegion& dirty,
                Marks marks) {
    const SDL_Rect& area = shift.area;
    // Items that stay where they are though the pixels under them moved: partly outside the
    // area, or drawn over it from another layer. Their pixels inside the area went with the
    // move (wrong where they went), and the move's pixels lie where they are.
    std::vector<std::size_t> kept;
    std::vector<SDL_Rect> parts;
    CoverageScratch scratch;
    auto markSeen = [&](std::size_t i, const SDL_Rect& r, int dx, int dy) {
        if (marks == Marks::Bounds) {
            parts.assign(1, r);
        } else {
            SeenParts(items, i, r, parts, scratch);
        }
        for (const SDL_Rect& p : parts) {
            SDL_Rect wrong;
            if (Intersect(SDL_Rect{p.x + dx, p.y + dy, p.w, p.h}, area, &wrong)) {
                dirty.add(wrong);
            }
        }
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        CanvasItem& item = items[i];
        SDL_Rect b = item.bounds();
        SDL_Rect inside;
        if (!Intersect(b, area, &inside) || Uniform(item, area)) {
            continue;
        }
        if (SameRect(item.clip, shift.port) && Contains(area, b)) {
            CanvasItem moved = item;
            moved.dst.x += shift.dx;
            moved.dst.y += shift.dy;
            if (Contains(area, moved.bounds())) {
                continue;  // moved below, once every item was looked at as it was
            }
        }
        kept.push_back(i);
        markSeen(i, inside, shift.dx, shift.dy);  // where its pixels went
    }
    for (std::size_t i = 0, k = 0; i < items.size(); ++i) {
        if (k < kept.size() && kept[k] == i) {
            ++k;
            continue;
        }
        CanvasItem& item = items[i];
        SDL_Rect inside;
        if (Intersect(item.bounds(), area, &inside) && !Uniform(item, area)) {
            item.dst.x += shift.dx;
            item.dst.y += shift.dy;
        }
    }
    for (std::size_t i : kept) {
        SDL_Rect inside;
        Intersect(items[i].bounds(), area, &inside);
        markSeen(i, inside, 0, 0);  // where it is, over the moved pixels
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
}

bool MovedPart(const FrameShift& shift, const SDL_Rect& whole, SDL_Rect* from, SDL_Rect* to) {
    SDL_Rect area;
    if (!Intersect(shift.area, whole, &area) ||
        !Intersect(SDL_Rect{area.x + shift.dx, area.y + shift.dy, area.w, area.h}, area, to)) {
        return false;
    }
    *from = SDL_Rect{to->x - shift.dx, to->y - shift.dy, to->w, to->h};
    return true;
}

void ShiftPixels(SDL_Surface* surface, const FrameShift& shift) {
    SDL_Rect from;
    SDL_Rect target;
    if (!MovedPart(shift, SDL_Rect{0, 0, surface->w, surface->h}, &from, &target)) {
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
