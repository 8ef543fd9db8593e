#include "runtime/sdl/PixelRuns.hpp"

#include <algorithm>
#include <cstring>

namespace tessera {

namespace {

// Shorter repeats are cheaper kept as they are.
constexpr std::size_t kShortestRepeat = 3;

}  // namespace

PixelRuns::PixelRuns(const std::uint32_t* pixels, std::size_t count) : count_(count) {
    std::size_t literal = 0;  // where the pixels kept as they are began
    auto flush = [&](std::size_t end) {
        while (literal < end) {
            std::size_t n = std::min<std::size_t>(end - literal, kRepeat - 1);
            words_.push_back(static_cast<std::uint32_t>(n));
            words_.insert(words_.end(), pixels + literal, pixels + literal + n);
            literal += n;
        }
    };
    std::size_t i = 0;
    while (i < count) {
        std::size_t j = i + 1;
        while (j < count && pixels[j] == pixels[i] && j - i < kRepeat - 1) {
            ++j;
        }
        if (j - i >= kShortestRepeat) {
            flush(i);
            words_.push_back(kRepeat + static_cast<std::uint32_t>(j - i));
            words_.push_back(pixels[i]);
            literal = j;
        }
        i = j;
    }
    flush(count);
    words_.shrink_to_fit();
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

std::vector<std::uint32_t> PixelRuns::unpacked() const {
    std::vector<std::uint32_t> out(count_);
    unpack(out.data());
    return out;
}

namespace {

PixelRuns PackWords(const Image& img) {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(img.width) * img.height);
    std::memcpy(words.data(), img.rgba.data(), std::min(img.rgba.size(), words.size() * 4));
    return PixelRuns(words);
}

}  // namespace

PackedImage::PackedImage(const Image& img)
    : width(img.width), height(img.height), runs(PackWords(img)) {}

Image PackedImage::unpacked() const {
    Image img(width, height);
    std::vector<std::uint32_t> words = runs.unpacked();
    std::memcpy(img.rgba.data(), words.data(), std::min(img.rgba.size(), words.size() * 4));
    return img;
}

}  // namespace tessera
