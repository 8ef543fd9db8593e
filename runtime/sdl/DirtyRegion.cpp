#include "runtime/sdl/DirtyRegion.hpp"

#include <algorithm>

#include "runtime/sdl/Coverage.hpp"

namespace tessera {

namespace {

constexpr std::size_t kMaxRects = 12;
// Beyond this share of the output, one whole repaint is cheaper than many pieces.
constexpr double kWholeShare = 0.6;

// Two rectangles are drawn as one when their union wastes little.
bool WorthMerging(const SDL_Rect& a, const SDL_Rect& b) {
    long long apart = Area(a) + Area(b);
    return Area(Union(a, b)) <= apart + std::max(1024LL, apart / 4);
}

// Marks what no opaque item drawn after the item hides.
void MarkSeen(const std::vector<CanvasItem>& frame, std::size_t index, std::vector<SDL_Rect>& parts,
              CoverageScratch& scratch, DirtyRegion& dirty) {
    SeenParts(frame, index, frame[index].bounds(), parts, scratch);
    for (const SDL_Rect& part : parts) {
        dirty.add(part);
    }
}

// Fills of one colour leave the same pixels wherever both of them lie.
bool SameFill(const CanvasItem& a, const CanvasItem& b) {
    return a.kind == CanvasItem::Kind::Fill && b.kind == CanvasItem::Kind::Fill &&
           a.blend == b.blend && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void DirtyRegion::reset(Size output) {
    output_ = SDL_Rect{0, 0, output.width, output.height};
    rects_.clear();
    whole_ = false;
}

void DirtyRegion::addAll() {
    rects_.assign(1, output_);
    whole_ = true;
}

void DirtyRegion::add(const SDL_Rect& r) {
    SDL_Rect part;
    if (whole_ || !Intersect(r, output_, &part)) {
        return;
    }
    bool merged = true;
    // A merge enlarges the part, which may now suit a rectangle passed over before, so the scan
    // starts again. The break is needed because erase invalidates the iterator; each merge removes
    // one rectangle, so the loop ends.
    while (merged) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (WorthMerging(*it, part)) {
                part = Union(*it, part);
                rects_.erase(it);
                merged = true;
                break;
            }
        }
    }
    rects_.push_back(part);
    if (rects_.size() > kMaxRects) {
        collapse();
    }
    // Tested after the collapse, whose bounding box can cover far more than the pieces did.
    // Overlapping rectangles count twice in this sum.
    if (area() > kWholeShare * Area(output_)) {
        addAll();
    }
}

// Joins the two rectangles whose union adds the least area, until few enough are left.
void DirtyRegion::collapse() {
    while (rects_.size() > kMaxRects) {
        std::size_t a = 0;
        std::size_t b = 1;
        long long least = -1;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                long long added =
                    Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
                if (least < 0 || added < least) {
                    a = i;
                    b = j;
                    least = added;
                }
            }
        }
        rects_[a] = Union(rects_[a], rects_[b]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(b));
    }
}

bool DirtyRegion::cuts(const SDL_Rect& r) const {
    SDL_Rect inside;
    SDL_Rect part;
    // Clipping to the output first means an item hanging over the edge counts as held once its
    // visible part is.
    return Intersect(r, output_, &inside) &&
           std::any_of(rects_.begin(), rects_.end(), [&](const SDL_Rect& d) {
               return Intersect(d, inside, &part) && !Contains(d, inside);
           });
}

void DirtyRegion::absorb(const SDL_Rect& r) {
    SDL_Rect joined = r;
    SDL_Rect part;
    // Testing against `r` rather than the growing union is enough: only `r` must end up uncut.
    std::erase_if(rects_, [&](const SDL_Rect& d) {
        if (!Intersect(d, r, &part)) {
            return false;
        }
        joined = Union(joined, d);
        return true;
    });
    add(joined);
}

long long DirtyRegion::area() const {
    long long sum = 0;
    for (const SDL_Rect& r : rects_) {
        sum += Area(r);
    }
    return sum;
}

bool MarkChanges(const std::vector<CanvasItem>& before, const std::vector<CanvasItem>& now,
                 DirtyRegion& dirty, Marks marks, long long enough) {
    if (before.empty()) {
        dirty.addAll();
        return true;
    }
    // Walks both frames in order, matching equal items; an item that came or went is found by
    // looking a few items ahead. Every item left unmatched is marked, in both frames.
    constexpr std::size_t kLookAhead = 16;
    std::vector<SDL_Rect> parts;
    std::vector<SDL_Rect> beyond;
    std::vector<SDL_Rect> other(1);
    CoverageScratch scratch;
    auto mark = [&](const std::vector<CanvasItem>& frame, std::size_t index) {
        if (marks == Marks::Bounds) {
            dirty.add(frame[index].bounds());
            return;
        }
        MarkSeen(frame, index, parts, scratch, dirty);
    };
    // Marks the item only where the other frame's fill of the same colour does not lie.
    constexpr std::size_t kMostParts = 4;
    auto markBeyond = [&](const std::vector<CanvasItem>& frame, std::size_t index,
                          const CanvasItem& fill) {
        other[0] = fill.bounds();
        UncoveredParts(frame[index].bounds(), other, kMostParts, beyond, scratch);
        for (const SDL_Rect& part : beyond) {
            if (marks == Marks::Bounds) {
                dirty.add(part);
                continue;
            }
            SeenParts(frame, index, part, parts, scratch);
            for (const SDL_Rect& seen : parts) {
                dirty.add(seen);
            }
        }
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < now.size()) {
        if (dirty.whole()) {
            return true;
        }
        if (enough < std::numeric_limits<long long>::max() && dirty.area() > enough) {
            return false;
        }
        if (i < before.size() && j < now.size() && before[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        std::size_t came = 0;  // items of `now` before the next match of before[i]
        std::size_t went = 0;  // items of `before` before the next match of now[j]
        for (std::size_t k = 1; k <= kLookAhead; ++k) {
            if (came == 0 && i < before.size() && j + k < now.size() && before[i] == now[j + k]) {
                came = k;
            }
            if (went == 0 && j < now.size() && i + k < before.size() && before[i + k] == now[j]) {
                went = k;
            }
        }
        if (came != 0 && (went == 0 || came <= went)) {
            for (std::size_t k = 0; k < came; ++k) {
                mark(now, j + k);
            }
            j += came;
        } else if (went != 0) {
            for (std::size_t k = 0; k < went; ++k) {
                mark(before, i + k);
            }
            i += went;
        } else if (i < before.size() && j < now.size() && SameFill(before[i], now[j])) {
            // A fill that moved (a square drifting behind a list): where it lay and lies still,
            // it leaves the pixels it left.
            markBeyond(before, i, now[j]);
            markBeyond(now, j, before[i]);
            ++i;
            ++j;
        } else {
            if (i < before.size()) {
                mark(before, i++);
            }
            if (j < now.size()) {
                mark(now, j++);
            }
        }
    }
    return true;
}

void WidenForInexactItems(const std::vector<CanvasItem>& items, DirtyRegion& dirty) {
    constexpr int kPasses = 4;
    // Widening for one item can make a rectangle cut another that was already checked, so passes
    // repeat until one changes nothing. If all four widen something, the whole output is
    // repainted.
    for (int pass = 0; pass < kPasses; ++pass) {
        bool widened = false;
        for (const CanvasItem& item : items) {
            // Checked for each item, since an absorb earlier in the same pass can turn the region
            // whole.
            if (item.exact() || dirty.whole()) {
                continue;
            }
            SDL_Rect b = item.bounds();
            if (b.w > 0 && dirty.cuts(b)) {
                dirty.absorb(b);
                widened = true;
            }
        }
        if (!widened) {
            return;
        }
    }
    dirty.addAll();
}

}  // namespace tessera
