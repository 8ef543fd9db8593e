/*
 * Packs 32-bit pixels into runs and expands them again, at once or bit by bit. append() writes a
 * head word followed by its pixels, and unpack() and Reader::read() walk the same layout, so a
 * change to it must be made in all three. PackedImage builds on this to pack and restore a picture
 * one row at a time.
 */
#include "runtime/sdl/PixelRuns.hpp"

#include <algorithm>
#include <cstring>

namespace tessera {

namespace {

// Shorter repeats are cheaper kept as they are.
constexpr std::size_t kShortestRepeat = 3;

}  // namespace

PixelRuns::PixelRuns(const std::uint32_t* pixels, std::size_t count) {
    append(pixels, count);
    shrink();
}

// The pixels 5 5 5 5 7 8 become the words kRepeat + 4, 5, 2, 7, 8. Runs are not joined across
// calls, so one colour that goes on into the next call starts a new run there.
void PixelRuns::append(const std::uint32_t* pixels, std::size_t count) {
    count_ += count;
    std::size_t literal = 0;  // where the pixels kept as they are began
    auto flush = [&](std::size_t end) {
        while (literal < end) {
            // A count that reached kRepeat would be read as a repeat, so longer stretches are
            // split.
            std::size_t n = std::min<std::size_t>(end - literal, kRepeat - 1);
            words_.push_back(static_cast<std::uint32_t>(n));
            words_.insert(words_.end(), pixels + literal, pixels + literal + n);
            literal += n;
        }
    };
    std::size_t i = 0;
    while (i < count) {
        std::size_t j = i + 1;
        // The limit on the length keeps kRepeat + n within 32 bits.
        while (j < count && pixels[j] == pixels[i] && j - i < kRepeat - 1) {
            ++j;
        }
        // A repeat too short to pay for itself stays in the open literal stretch, which the next
        // flush writes.
        if (j - i >= kShortestRepeat) {
            flush(i);
            words_.push_back(kRepeat + static_cast<std::uint32_t>(j - i));
            words_.push_back(pixels[i]);
            literal = j;
        }
        i = j;
    }
    flush(count);
}

void PixelRuns::unpack(std::uint32_t* out) const {
    const std::uint32_t* w = words_.data();
    const std::uint32_t* end = w + words_.size();
    while (w < end) {
        std::uint32_t head = *w++;
        if (head >= kRepeat) {
            std::size_t n = head - kRepeat;
            std::fill_n(out, n, *w++);
            out += n;
        } else {
            std::memcpy(out, w, head * sizeof(std::uint32_t));
            out += head;
            w += head;
        }
    }
}

// A call may stop inside a run; `done_` remembers how far it got. A run of 10 read in rows of 4
// gives 4, 4 and 2 pixels, and the third row is filled from the run after it.
std::size_t PixelRuns::Reader::read(std::uint32_t* out, std::size_t n) {
    const std::vector<std::uint32_t>& words = runs_.words_;
    std::size_t written = 0;
    while (written < n && word_ < words.size()) {
        std::uint32_t head = words[word_];
        bool repeat = head >= kRepeat;
        std::size_t length = repeat ? head - kRepeat : head;
        std::size_t take = std::min(length - done_, n - written);
        if (repeat) {
            std::fill_n(out + written, take, words[word_ + 1]);
        } else {
            std::memcpy(out + written, &words[word_ + 1 + done_], take * sizeof(std::uint32_t));
        }
        written += take;
        done_ += take;
        if (done_ == length) {
            // A repeat takes two words whatever its length, a literal run its head and `length`
            // pixels.
            word_ += repeat ? 2 : 1 + length;
            done_ = 0;
        }
    }
    return written;
}

std::vector<std::uint32_t> PixelRuns::unpacked() const {
    std::vector<std::uint32_t> out(count_);
    unpack(out.data());
    return out;
}

namespace {

// A row at a time, so that packing never holds a second copy of the picture.
PixelRuns PackWords(const Image& img) {
    PixelRuns runs;
    // A negative width would otherwise turn into a huge unsigned size.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(std::max(img.width, 0)));
    for (int y = 0; y < img.height; ++y) {
        std::memcpy(row.data(), img.pixel(0, y), row.size() * sizeof(std::uint32_t));
        runs.append(row.data(), row.size());
    }
    runs.shrink();
    return runs;
}

}  // namespace

PackedImage::PackedImage(const Image& img)
    : width(img.width), height(img.height), runs(PackWords(img)) {}

Image PackedImage::unpacked() const {
    Image img(width, height);
    // When the packed count doesn't fit the new picture, nothing is copied and the picture is
    // returned as it was constructed.
    if (runs.count() * sizeof(std::uint32_t) == img.rgba.size()) {
        PixelRuns::Reader reader(runs);
        std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
        for (int y = 0; y < height; ++y) {
            reader.read(row.data(), row.size());
            std::memcpy(img.pixel(0, y), row.data(), row.size() * sizeof(std::uint32_t));
        }
    }
    return img;
}

}  // namespace tessera
