#include <gtest/gtest.h>

#include "puzzle/DragFeedback.hpp"
#include "tests/puzzle/PuzzleHarness.hpp"

namespace tessera {
namespace {

using testing::PuzzleGame;

// Level 0:0 of the fixtures: a 4 x 2 silhouette at columns 3-6, rows 0-1, and two 2 x 2
// blocks at home at columns 0 and 3 of row 14.

std::string Num(double v) {
    return std::to_string(v);
}

int Drawn(PuzzleGame& p, SpriteId sprite) {
    int n = 0;
    for (const DrawCommand& d : p.rt().drawList().commands) {
        n += d.kind == DrawCommand::Kind::Sprite && d.sprite == sprite ? 1 : 0;
    }
    return n;
}

struct Ghost {
    int x, y;
    friend bool operator==(const Ghost&, const Ghost&) = default;
};

TEST(DragFeedback, TheGhostShowsWhereAHeldBlockWouldSnapAndNothingWhereItWouldFlyHome) {
    PuzzleGame p(0, 0);
    auto* feedback = p.rt().first<HeldBlockFeedback>();
    ASSERT_NE(feedback, nullptr);
    const GameArt& art = p.t.game.art;
    Block& b = p.block(0);
    auto ghost = [&] { return Ghost{feedback->ghostTilePosX, feedback->ghostTilePosY}; };
    // Picked up at home: lifted, in the blocks area, it would fly home.
    ASSERT_EQ(p.script("down " + Num(b.x) + " " + Num(b.y) + "\nwait 2\n"), "");
    EXPECT_EQ(feedback->heldBlock, b.id());
    EXPECT_EQ(ghost(), (Ghost{-1, -1}));
    EXPECT_EQ(Drawn(p, art.blockShadow), 4) << "a shadow under each square";
    int squaresAtRest = Drawn(p, art.blockSquare);
    // Over the silhouette's left half (the lift puts the origin 1.5 rows above the finger).
    struct Case {
        int column, row;
        Ghost expected;
    };
    for (Case c : {Case{3, 0, {3, 0}}, Case{5, 0, {5, 0}}, Case{6, 0, {-1, -1}},
                   Case{3, 1, {-1, -1}}, Case{4, 0, {4, 0}}}) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        ASSERT_EQ(p.script("move " +
                           Num(p.cellX(c.column) - (b.blockXPosOnSelect - b.mouseXClickPos)) + " " +
                           Num(p.cellY(c.row) - (b.blockYPosOnSelect - b.mouseYClickPos) -
                               p.g().SelectedBlock_yTranslation) +
                           "\n"),
                  "");
        EXPECT_EQ(ghost(), c.expected);
        EXPECT_EQ(Drawn(p, art.blockSquare), squaresAtRest + (c.expected.x >= 0 ? 4 : 0))
            << "the ghost's squares";
    }
    // Let go there: it lands where the ghost was, and the ghost and the shadow are gone.
    ASSERT_EQ(p.script("up\nwait 1\n"), "");
    EXPECT_EQ(b.tilePosX, 4);
    EXPECT_EQ(b.tilePosY, 0);
    EXPECT_EQ(feedback->heldBlock, kNoEntity);
    EXPECT_EQ(ghost(), (Ghost{-1, -1}));
    EXPECT_EQ(Drawn(p, art.blockShadow), 0);
}

}  // namespace
}  // namespace tessera
