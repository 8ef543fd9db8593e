#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/Image.hpp"

namespace tessera {

// 32-bit pixels packed as runs: the game's art is mostly flat colour, so a picture kept this way
// takes a fraction of its size and is unpacked at about the speed of a copy. A word below
// kRepeat is a count of pixels that follow as they are; a word kRepeat + n is one pixel that
// repeats n times.
class PixelRuns {
  public:
    static constexpr std::uint32_t kRepeat = 0x80000000u;

    PixelRuns() = default;
    PixelRuns(const std::uint32_t* pixels, std::size_t count);
    // Packs `count` more pixels after those packed already.
    void append(const std::uint32_t* pixels, std::size_t count);
    // Gives back the room reserved while appending.
    void shrink() { words_.shrink_to_fit(); }
    explicit PixelRuns(const std::vector<std::uint32_t>& pixels)
        : PixelRuns(pixels.data(), pixels.size()) {}

    // Writes the pixels into `out`, which holds count() of them.
    void unpack(std::uint32_t* out) const;

    // Unpacks the pixels a few at a time, from the first on.
    class Reader {
      public:
        explicit Reader(const PixelRuns& runs) : runs_(runs) {}
        // Writes the next `n` pixels (fewer if fewer are left) into `out`; returns how many.
        std::size_t read(std::uint32_t* out, std::size_t n);

      private:
        const PixelRuns& runs_;
        std::size_t word_ = 0;  // the head of the current run
        std::size_t done_ = 0;  // pixels of the current run already read
    };
    std::vector<std::uint32_t> unpacked() const;
    std::size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::size_t bytes() const { return words_.size() * sizeof(std::uint32_t); }
    const std::vector<std::uint32_t>& words() const { return words_; }

  private:
    std::vector<std::uint32_t> words_;
    std::size_t count_ = 0;
};

// A picture kept packed (its RGBA bytes as words), unpacked when it is needed again.
struct PackedImage {
    int width = 0;
    int height = 0;
    PixelRuns runs;

    explicit PackedImage(const Image& img);
    Image unpacked() const;
};

}  // namespace tessera
