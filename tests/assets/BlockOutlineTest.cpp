#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "art/GameArt.hpp"
#include "runtime/Assets.hpp"

namespace tessera {
namespace {

struct Cell {
    int col;
    int row;
};

bool Has(const std::vector<Cell>& cells, int c, int r) {
    for (const Cell& cell : cells) {
        if (cell.col == c && cell.row == r) {
            return true;
        }
    }
    return false;
}

// The outline pieces that the game gives a cell: an edge for every exposed side, an outer
// corner where both sides of a corner are exposed, an inner corner where both are covered but
// the diagonal is not.
std::vector<int> PiecesOf(const std::vector<Cell>& cells, int c, int r) {
    bool t = !Has(cells, c, r - 1);
    bool rt = !Has(cells, c + 1, r);
    bool b = !Has(cells, c, r + 1);
    bool l = !Has(cells, c - 1, r);
    std::vector<int> pieces;
    auto add = [&](bool when, int piece) {
        if (when) {
            pieces.push_back(piece);
        }
    };
    add(t, kBorderTop);
    add(rt, kBorderRight);
    add(b, kBorderBottom);
    add(l, kBorderLeft);
    add(t && l, kBorderOuterTopLeft);
    add(t && rt, kBorderOuterTopRight);
    add(b && rt, kBorderOuterBottomRight);
    add(b && l, kBorderOuterBottomLeft);
    add(!t && !l && !Has(cells, c - 1, r - 1), kBorderInnerTopLeft);
    add(!t && !rt && !Has(cells, c + 1, r - 1), kBorderInnerTopRight);
    add(!b && !rt && !Has(cells, c + 1, r + 1), kBorderInnerBottomRight);
    add(!b && !l && !Has(cells, c - 1, r + 1), kBorderInnerBottomLeft);
    return pieces;
}

void BlendOver(std::uint8_t* dst, const std::uint8_t* src) {
    double a = src[3] / 255.0;
    for (int k = 0; k < 3; ++k) {
        dst[k] = static_cast<std::uint8_t>(std::lround(src[k] * a + dst[k] * (1 - a)));
    }
}

// A block of one colour with its outline pieces laid over every cell, as the game draws it.
struct Composite {
    int cell;
    int width;
    int height;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel; transparent outside the block
    std::vector<bool> inside;

    std::uint8_t* at(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    bool in(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               inside[static_cast<std::size_t>(y) * width + x];
    }
};

constexpr std::uint8_t kBlock[3] = {120, 200, 90};

Composite Draw(const SpriteInfo& border, const std::vector<Cell>& cells, int cols, int rows,
               double scale) {
    int cell = static_cast<int>(std::lround(40 * scale));
    Composite img{cell, cols * cell, rows * cell, {}, {}};
    img.rgb.assign(static_cast<std::size_t>(img.width) * img.height * 3, 0);
    img.inside.assign(static_cast<std::size_t>(img.width) * img.height, false);
    for (const Cell& c : cells) {
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                int px = c.col * cell + x;
                int py = c.row * cell + y;
                img.inside[static_cast<std::size_t>(py) * img.width + px] = true;
                std::copy(kBlock, kBlock + 3, img.at(px, py));
            }
        }
    }
    for (const Cell& c : cells) {
        for (int piece : PiecesOf(cells, c.col, c.row)) {
            Image image(cell, cell);
            border.paint(image, PaintRequest{piece, scale, true});
            for (int y = 0; y < cell; ++y) {
                for (int x = 0; x < cell; ++x) {
                    BlendOver(img.at(c.col * cell + x, c.row * cell + y), image.pixel(x, y));
                }
            }
        }
    }
    return img;
}

int Luma(const std::uint8_t* p) {
    return p[0] * 3 + p[1] * 6 + p[2];
}

class BlockOutline : public ::testing::TestWithParam<double> {
  protected:
    AssetRegistry assets;
    GameArt art = RegisterGameArt(assets);
};

// A plus (four concave turns) and an L (one): the outline must run round the whole shape
// without a gap, be no darker where pieces meet than along a straight edge, and leave the
// middle of every cell alone.
TEST_P(BlockOutline, TracesOneCleanOutlineRoundAnyPolyomino) {
    const SpriteInfo& border = *assets.sprite(art.blockBorder);
    struct Shape {
        std::vector<Cell> cells;
        int cols;
        int rows;
    };
    const std::vector<Shape> shapes{
        {{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, 3, 3},
        {{{0, 0}, {0, 1}, {1, 1}}, 2, 2},
        {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}, 3, 3},
    };
    for (const Shape& shape : shapes) {
        Composite img = Draw(border, shape.cells, shape.cols, shape.rows, GetParam());
        // The outline's own shade, halfway along the top edge of the first cell.
        const Cell& first = shape.cells[0];
        int reference = Luma(img.at(first.col * img.cell + img.cell / 2, first.row * img.cell));
        ASSERT_LT(reference, Luma(kBlock) - 100) << "the edge is not darkened";
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                if (!img.in(x, y)) {
                    continue;
                }
                bool boundary = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        boundary = boundary || !img.in(x + dx, y + dy);
                    }
                }
                int luma = Luma(img.at(x, y));
                if (boundary) {
                    ASSERT_LE(luma, reference + 2) << "gap in the outline at " << x << "," << y;
                }
                ASSERT_GE(luma, reference - 2) << "darkened twice at " << x << "," << y;
                int cx = x % img.cell;
                int cy = y % img.cell;
                int margin = img.cell / 4;
                bool middle =
                    cx > margin && cx < img.cell - margin && cy > margin && cy < img.cell - margin;
                if (middle) {
                    ASSERT_EQ(luma, Luma(kBlock)) << "outline inside the cell at " << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, BlockOutline, ::testing::Values(1.0, 1.5));

}  // namespace
}  // namespace tessera
