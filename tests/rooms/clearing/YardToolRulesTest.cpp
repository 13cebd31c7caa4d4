// The rules every tool of the yard keeps: a drop beside its target changes
// nothing, a press turns into a drag only near where it went down, one task
// at a time (the trash may be taken up again), and how the pouring tools tip.

#include "YardFixture.h"

namespace yardtest {
namespace {

struct Miss {
    const char* name;                   // of the case
    std::function<Node*()> start;       // the mess that starts the task
    std::function<Node*()> held;        // the tool then
    std::function<Node*()> target;      // what it works on
    const char* sound;                  // played only on the target
};

void PrintTo(const Miss& m, std::ostream* os) { *os << m.name; }

class ADropBesideTheTarget : public Yard, public ::testing::WithParamInterface<Miss> {};

TEST_P(ADropBesideTheTarget, FliesBackAndChangesNothing) {
    const Miss& m = GetParam();
    touch(m.start());
    const int step = Room_Clearing::_funcIndex;
    Node* held = m.held();
    const Vec2 rest = held->position();
    const Rect box = m.target()->boundingBox();
    // Just short of the target's edge on the tool's side, beyond the hit
    // square's reach, so that the way there does not cross the target.
    const bool fromLeft = middleOf(held).x < middleOf(m.target()).x;
    const Vec2 beside = m.target()->parent()->convertToWorldSpace(
        {fromLeft ? box.minX() - 40 : box.maxX() + 40, box.minY() + box.size.height / 2});
    effects();
    drag(middleOf(held), {beside});
    EXPECT_FALSE(held->isVisible()) << "its copy is on the way back";
    wait(0.35);
    EXPECT_TRUE(held->isVisible());
    EXPECT_EQ(held->position(), rest);
    EXPECT_EQ(count(effects(), m.sound), 0);
    EXPECT_EQ(Room_Clearing::_funcIndex, step);
    EXPECT_EQ(yard()->tasksDone, 0);
    EXPECT_FALSE(yard()->getDropTargetNode()) << "a new touch is taken again";
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ADropBesideTheTarget,
    ::testing::Values(Miss{"shovel", [] { return node(assets::kLampBedNode); }, [] { return tool(yard::kShovelTool); },
                           [] { return node(assets::kLampBedNode); }, assets::kShovelEffect},
                      Miss{"river_shovel", [] { return node(assets::kMudNodes[0]); },
                           [] { return node(assets::kRiverShovelNode); }, [] { return node(assets::kMudNodes[0]); },
                           assets::kShovelEffect},
                      Miss{"trash", [] { return children(assets::kTrashNode)[0]; },
                           [] { return children(assets::kTrashNode)[0]; }, [] { return node(assets::kTrashBoxNode); },
                           assets::kBallCatchEffect}),
    [](const ::testing::TestParamInfo<Miss>& c) { return std::string(c.param.name); });

TEST_F(Yard, APressBecomesADragOnlyWhileTheFingerIsLessThan50PointsToTheSide) {
    touch(children(assets::kLeavesNode)[0], 0.6);
    Node* rake = tool(yard::kRakeTool);
    const Vec2 down = middleOf(rake);
    app_->touchDown(down);
    app_->step();
    for (float dx : {55.f, 80.f, 50.f}) {
        app_->touchMove(down + Vec2{dx, 0});
        app_->step();
        EXPECT_EQ(yard()->getDropTargetNode(), nullptr) << dx << " points to the side";
        EXPECT_TRUE(rake->isVisible());
    }
    app_->touchMove(down + Vec2{49, 30});
    app_->step();
    EXPECT_EQ(yard()->getDropTargetNode(), rake);
    EXPECT_FALSE(rake->isVisible());
    app_->touchUp(down);
    app_->step();
}

TEST_F(Yard, NoTaskStartsWhileAnotherRuns) {
    touch(children(assets::kLeavesNode)[0], 0.6);
    ASSERT_EQ(Room_Clearing::_funcIndex, yard::kLeavesTask);
    touch(node(assets::kLampBedNode), 0.2);
    touch(node(assets::kMudNodes[0]), 0.2);
    touch(children(assets::kTrashNode)[0], 0.2);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kLeavesTask);
    EXPECT_EQ(tool(yard::kShovelTool), nullptr);
    EXPECT_FALSE(node(assets::kRiverShovelNode)->isVisible());
    EXPECT_FALSE(node(assets::kTrashBoxNode)->isVisible());
    EXPECT_FLOAT_EQ(Room_Clearing::_node->scaleX(), 1.f);
}

TEST_F(Yard, TheTrashTaskIsTakenUpAgainWithTheArrowsMadeOnce) {
    const std::vector<Node*> pieces = children(assets::kTrashNode);
    Node* box = node(assets::kTrashBoxNode);
    touch(pieces[0]);
    carry(pieces[0], box);
    carry(pieces[1], box);
    wait(0.5);
    // Held, a piece hides the arrows; let go, they show again.
    app_->touchDown(middleOf(pieces[2]));
    app_->step();
    EXPECT_EQ(yard()->getClickTargetNode(), pieces[2]);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kTrashTask);
    for (auto& arrow : yard()->trashArrows) EXPECT_FALSE(arrow->isVisible());
    app_->touchUp(middleOf(pieces[2]));
    app_->step();
    EXPECT_EQ(yard()->trashArrows.size(), 3u);
    for (auto& arrow : yard()->trashArrows) EXPECT_TRUE(arrow->isVisible());
    EXPECT_FLOAT_EQ(Room_Clearing::_node->scaleX(), 1.3f) << "the box slid in once, with one zoom";
}

// ---- the pouring tools tip while carried -------------------------------------------------

class Pouring : public Yard {
protected:
    void SetUp() override {
        Yard::SetUp();
        touch(node(assets::kLampBedNode));
        carry(tool(yard::kShovelTool), node(assets::kLampBedNode));
        wait(3); // three digs, then the fertiliser slides in
        ASSERT_NE(tool(yard::kFertiliserTool), nullptr);
    }
    // Carries a tool in a long stroke away from the bed, and lets it go there.
    // Returns the most its copy tipped.
    float strokeAway(Node* held) {
        const Vec2 from = middleOf(held);
        app_->touchDown(from);
        app_->step();
        float tilt = 0;
        for (int i = 1; i <= 40; ++i) {
            app_->touchMove(from + Vec2{static_cast<float>(i) * 2, static_cast<float>(i) * 3});
            app_->step();
            if (yard()->dropIcon()) tilt = std::min(tilt, yard()->dropIcon()->rotation());
        }
        app_->touchUp(from);
        app_->step();
        wait(0.4);
        return tilt;
    }
};

TEST_F(Pouring, TheBagTipsTo62DegreesAndTheTiltCarriesOverToTheNextStroke) {
    Node* bag = tool(yard::kFertiliserTool);
    EXPECT_FLOAT_EQ(strokeAway(bag), -62);
    EXPECT_FLOAT_EQ(yard()->pourTilt, -62) << "letting go beside the bed keeps the tilt";
    EXPECT_FLOAT_EQ(strokeAway(bag), 0) << "the next stroke starts upright and tips no further";
    carry(bag, node(assets::kLampBedNode));
    EXPECT_FLOAT_EQ(yard()->pourTilt, 0);
}

TEST_F(Pouring, TheCanTipsTo22Degrees) {
    carry(tool(yard::kFertiliserTool), node(assets::kLampBedNode));
    wait(3.9);
    Node* can = tool(yard::kWateringCanTool);
    ASSERT_NE(can, nullptr);
    EXPECT_FLOAT_EQ(strokeAway(can), -22);
    EXPECT_FLOAT_EQ(yard()->pourTilt, -22);
}

} // namespace
} // namespace yardtest
