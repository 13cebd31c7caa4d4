// The jigsaw puzzles of the chair and the table.

#include <cmath>

#include "YardFixture.h"
#include "toolkit/GameOther.h"

namespace yardtest {
namespace {

// Plays the chair and table puzzles through the yard's own touches: a tap on a heap opens a
// puzzle, pieces are dropped on their places, and the puzzle closes by its button or by being
// solved. Each test then checks what the yard keeps: its current step, the solved flags, the
// arrows and the task count. The two puzzles share one step, and its spell waits until both are
// solved. Waits matter throughout, since pieces and puzzles are checked between animations.
class Jigsaw : public Yard {
protected:
    static std::vector<Sprite*> arrows() {
        std::vector<Sprite*> out;
        // Plain pointers, good only while the yard's vector holds the arrows, so tests call this
        // again after a puzzle is solved.
        for (auto& a : Room_Clearing::zhuoyiArrowVector) out.push_back(a.get());
        return out;
    }
};

TEST_F(Jigsaw, GrowsOutOfTheTouchedFurnitureAndHidesTheArrows) {
    // Tapped directly, because openJigsaw() waits 0.4 s and the growth would be over before its
    // start could be checked.
    tap(middleOf(node(assets::kChairHeapNode)));
    app_->step();
    ASSERT_NE(jigsaw(), nullptr);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kFurnitureTask);
    EXPECT_EQ(jigsaw()->groupName, assets::kChairGroupNode);
    EXPECT_LT(jigsaw()->scale(), 1.f);
    wait(0.35);
    EXPECT_FLOAT_EQ(jigsaw()->scale(), 1.f);
    EXPECT_EQ(jigsaw()->position(), (Vec2{0, 0}));
    ASSERT_EQ(arrows().size(), 2u);
    for (Sprite* a : arrows()) EXPECT_FALSE(a->isVisible());
}

TEST_F(Jigsaw, AHandShowsAPieceItsPlaceUntilTheChildTouches) {
    openJigsaw(true);
    Node* hand = jigsaw()->childByTag(GameOther::kSlidingHandTag);
    ASSERT_NE(hand, nullptr);
    // It slides from the first loose piece towards that piece's place.
    const Vec2 to = place(1)->worldPosition();
    auto away = [&] { return std::hypot(hand->position().x - to.x, hand->position().y - to.y); };
    const float first = away();
    wait(0.3);
    EXPECT_LT(away(), first - 50);
    tap(middleOf(jigsaw()->layoutRoot));
    // Looked up again by its tag, since `hand` may no longer point to a live node.
    EXPECT_EQ(jigsaw()->childByTag(GameOther::kSlidingHandTag), nullptr);
}

// The parameter is true for the chair and false for the table, as openJigsaw() takes it.
class JigsawOfEach : public Jigsaw, public ::testing::WithParamInterface<bool> {};

// The board's cream lies 34 points inside the edges of its picture; a piece's
// picture has 10 points of room round the piece's outline.
constexpr float kBoardFrame = 34, kPieceRoom = 10;

// Takes `by` off every side, so the size shrinks by twice that: a width of 100 inset by 10 starts
// 10 further in and is 80 wide.
Rect inset(const Rect& r, float by) {
    return {r.minX() + by, r.minY() + by, r.size.width - 2 * by, r.size.height - 2 * by};
}

TEST_P(JigsawOfEach, EveryLoosePieceStartsOnTheBoardInsideItsFrame) {
    openJigsaw(GetParam());
    Node* board = nullptr;
    for (Node* c : jigsaw()->layoutRoot->children()) {
        if (auto* s = dynamic_cast<Sprite*>(c); s && s->pictureName() == assets::kJigsawBoard) board = s;
    }
    ASSERT_NE(board, nullptr);
    const Rect cream = inset(board->boundingBox(), kBoardFrame);
    const Rect close = jigsaw()->layoutRoot->childByName(assets::kJigsawCloseNode)->boundingBox();
    for (int d = 1; d <= 7; ++d) {
        const Rect p = inset(piece("_", d)->boundingBox(), kPieceRoom); // the group shares the root's frame
        const std::string where = "piece " + std::to_string(d) + " at x " + std::to_string(p.minX()) + ".." +
                                  std::to_string(p.maxX()) + ", y " + std::to_string(p.minY()) + ".." +
                                  std::to_string(p.maxY());
        // Both boxes are upright, so two opposite corners inside the cream put the whole piece
        // inside.
        EXPECT_TRUE(cream.contains(p.origin) && cream.contains({p.maxX(), p.maxY()})) << where;
        EXPECT_FALSE(p.intersects(close)) << where << " is under the close button";
    }
}

INSTANTIATE_TEST_SUITE_P(ChairAndTable, JigsawOfEach, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& c) { return c.param ? "chair" : "table"; });

TEST_F(Jigsaw, APieceOnAnotherPiecesPlaceDoesNotSnap) {
    openJigsaw(true);
    Node* loose = piece("_", 1);
    // Empties the effects played so far. The ask after the wrong drop empties them again, so the
    // last count of 1 belongs to the right drop alone.
    effects();
    bring(loose, place(2));
    // The piece must be back before the next bring(), which picks it up at its current middle.
    wait(0.4);
    EXPECT_TRUE(loose->isVisible()) << "it flew back";
    // The prefix "_" names a loose piece; without it the name is that of the fixed piece shown
    // once the loose one has snapped.
    EXPECT_FALSE(piece("", 1)->isVisible());
    EXPECT_FALSE(piece("", 2)->isVisible());
    EXPECT_EQ(count(effects(), assets::kPuzzlePlaceEffect), 0);
    bring(loose, place(1));
    wait(0.6);
    EXPECT_FALSE(loose->isVisible());
    EXPECT_TRUE(piece("", 1)->isVisible());
    EXPECT_EQ(count(effects(), assets::kPuzzlePlaceEffect), 1);
}

TEST_F(Jigsaw, ClosedUnsolvedItKeepsTheStepAndShowsBothArrows) {
    openJigsaw(true);
    bring(piece("_", 3), place(3));
    wait(0.6);
    tap(middleOf(jigsaw()->layoutRoot->childByName(assets::kJigsawCloseNode)));
    wait(0.3);
    EXPECT_EQ(jigsaw(), nullptr);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kFurnitureTask);
    for (Sprite* a : arrows()) EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(yard()->chairSolved);
    // Only the chair and the table answer now; the chair's puzzle starts afresh.
    touch(node(assets::kLampBedNode), 0.2);
    // No shovel came in, so the touch on the lamp bed started no task while the furniture step is
    // held.
    EXPECT_EQ(tool(yard::kShovelTool), nullptr);
    openJigsaw(true);
    EXPECT_FALSE(piece("", 3)->isVisible());
    EXPECT_TRUE(piece("_", 3)->isVisible());
}

TEST_F(Jigsaw, AQuickCloseWhileTheLastPieceSpinsIntoPlaceStillSolvesIt) {
    openJigsaw(true);
    for (int d = 1; d <= 6; ++d) {
        bring(piece("_", d), place(d));
        wait(0.6);
    }
    bring(piece("_", 7), place(7));
    // Far shorter than the 0.6 s given to the other pieces, so the close button is hit before the
    // seventh has settled.
    wait(0.1); // the piece still spins
    tap(middleOf(jigsaw()->layoutRoot->childByName(assets::kJigsawCloseNode)));
    wait(1.5);
    EXPECT_EQ(jigsaw(), nullptr);
    EXPECT_TRUE(yard()->chairSolved) << "the last piece counted when it was dropped";
}

TEST_F(Jigsaw, TheChairThenTheTableCastOneSpell) {
    effects();
    solveJigsaw(true);
    EXPECT_EQ(jigsaw(), nullptr);
    EXPECT_TRUE(yard()->chairSolved);
    ASSERT_EQ(arrows().size(), 1u) << "the chair's arrow goes";
    EXPECT_EQ(arrows()[0]->name(), assets::kTableHeapNode);
    EXPECT_TRUE(arrows()[0]->isVisible());
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kFurnitureTask) << "the spell waits for the table";

    solveJigsaw(false);
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kFurnitureSpell);
    wait(kSpell);
    EXPECT_EQ(yard()->tasksDone, 1);
    // The yard goes straight on to the dirt instead of idling, which is why expectCounted() does
    // not fit here.
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kDirtTask);
    const auto played = effects();
    EXPECT_EQ(count(played, assets::kCastMagicEffect), 1);
    // Seven pieces in each of two puzzles, one sound for each.
    EXPECT_EQ(count(played, assets::kPuzzlePlaceEffect), 14);
}

TEST_F(Jigsaw, ASolvedPuzzleOpensAgainWhileTheOtherWaitsAndChangesNothing) {
    solveJigsaw(true);
    // Solving the chair twice must not pass for solving both puzzles; the table's flag has to stay
    // false.
    solveJigsaw(true);
    EXPECT_TRUE(yard()->chairSolved);
    EXPECT_FALSE(yard()->tableSolved);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kFurnitureTask);
    EXPECT_EQ(yard()->tasksDone, 0);
    // Long enough for a spell wrongly begun by the second solve to have been counted.
    wait(kSpell);
    EXPECT_EQ(yard()->tasksDone, 0);
}

} // namespace
} // namespace yardtest
