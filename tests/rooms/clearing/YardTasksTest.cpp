// Each task of the yard from the touch that starts it to its last step.

#include <algorithm>
#include <cmath>

#include "YardFixture.h"
#include "toolkit/GameSoundManager.h"

namespace yardtest {
namespace {

// ---- trash ---------------------------------------------------------------------------

class TrashInAnyOrder : public Yard, public ::testing::WithParamInterface<std::vector<int>> {};

// The parameter is an order of the five pieces, as indices into the trash group. Its first index
// serves twice: that piece is touched to open the task and is then the first one carried. With {4,
// 2, 0, 3, 1} the task therefore has to start from piece 4 just as it does from piece 0.
TEST_P(TrashInAnyOrder, EachPieceLandsInTheBoxAndTheLastEndsTheTask) {
    const std::vector<Node*> pieces = children(assets::kTrashNode);
    Node* box = node(assets::kTrashBoxNode);
    ASSERT_FALSE(box->isVisible());
    touch(pieces[static_cast<std::size_t>(GetParam()[0])]);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kTrashTask);
    EXPECT_TRUE(box->isVisible());
    ASSERT_EQ(yard()->trashArrows.size(), 5u);
    // The result is dropped on purpose, so that sounds from the opening touch do not mix with the
    // five counted after the loop.
    effects();
    for (std::size_t i = 0; i < GetParam().size(); ++i) {
        Node* piece = pieces[static_cast<std::size_t>(GetParam()[i])];
        bring(piece, box);
        wait(0.45);
        EXPECT_FALSE(piece->isVisible());
        EXPECT_TRUE(box->childByName(piece->name() + "_Copy")->isVisible());
        // The arrows go one by one with the pieces: after the drop with i = 0 there are 4 left,
        // after i = 4 none.
        EXPECT_EQ(yard()->trashArrows.size(), 4 - i);
        if (i < 4) {
            EXPECT_EQ(yard()->tasksDone, 0) << "after piece " << i + 1;
        }
    }
    EXPECT_EQ(count(effects(), assets::kBallCatchEffect), 5);
    wait(1.1); // the yard zooms back and the box moves aside; then the spell
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kTrashSpell);
    wait(kSpell);
    expectCounted(1, yard::kTrashDone);
    EXPECT_EQ(box->position(), node(assets::kTrashBoxEndNode)->position());
}

INSTANTIATE_TEST_SUITE_P(Orders, TrashInAnyOrder,
                         ::testing::Values(std::vector<int>{0, 1, 2, 3, 4}, std::vector<int>{4, 2, 0, 3, 1}));

// Both in the layout root's frame (the pieces' group shares it).
float overlap(const Rect& a, const Rect& b) {
    // The shared width runs from the larger left edge to the smaller right edge. Spans 0 to 10 and
    // 6 to 20 share 10 - 6 = 4; spans that lie apart give a negative number.
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    // Both must be positive before they are multiplied: rectangles apart in both directions, say
    // by 3 and by 2, would otherwise give (-3) * (-2) = 6, a false overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

TEST_F(Yard, TheTrashBoxComesInBesideThePiecesNotOverThem) {
    touch(children(assets::kTrashNode)[0]);
    const Rect box = node(assets::kTrashBoxNode)->boundingBox();
    for (Node* piece : children(assets::kTrashNode)) {
        const Rect p = piece->boundingBox();
        // A slight overlap of the bounding boxes is allowed, up to an eighth of the piece: one of
        // 80 by 40 has an area of 3200, so less than 400 of it may lie under the box.
        EXPECT_LT(overlap(box, p), p.size.width * p.size.height / 8) << piece->name() << " is under the box";
    }
}

// ---- dirt ------------------------------------------------------------------------------

class Dirt : public Yard {
protected:
    // Starts the dirt task directly, so these tests need not mend the furniture first. The base
    // set-up has to run before it, because the next line already needs the yard.
    void SetUp() override {
        Yard::SetUp();
        yard()->zangdongxiStartFunc(); // as the spell over the chair and the table does
        wait(1.1);
    }
    // Reads the group afresh on each call. Wiped spots leave the group, so a list taken earlier
    // must not be used to see what is left.
    static std::vector<Node*> spots() { return children(assets::kDirtNode); }
};

TEST_F(Dirt, ItsArrowsLeaveTheChairAndTheTableInView) {
    // Of the furniture's drawn points, those an arrow is drawn over.
    std::vector<Node*> arrows;
    for (const auto& arrow : yard()->dirtArrows) arrows.push_back(arrow.get());
    ASSERT_EQ(arrows.size(), 5u);
    for (const char* name : {assets::kChairNode, assets::kTableNode}) {
        Node* furniture = node(name);
        // With the furniture as its own cover this counts the points where it is drawn at all, the
        // base for the share measured next.
        const int drawn = pointsDrawnOver(furniture, {furniture});
        const int covered = pointsDrawnOver(furniture, arrows);
        // Multiplying keeps the fifth in whole numbers: of 100 drawn points at most 19 may be
        // covered, since 20 * 5 is not below 100. Furniture that is not drawn fails too, as 0 is
        // not below 0.
        EXPECT_LT(covered * 5, drawn) << name << " is more than a fifth under the arrows";
    }
}

TEST_F(Dirt, FiveSpotsAreSprayedOnceEachThenTheClothWipesThemOff) {
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kDirtTask);
    ASSERT_EQ(yard()->dirtArrows.size(), 5u);
    Node* sprayer = node(assets::kSprayerNode);
    Node* cloth = node(assets::kClothNode);
    std::vector<Vec2> path;
    for (Node* spot : spots()) path.push_back(sprayAt(spot));
    path.push_back(sprayAt(spots()[0])); // the first again: no effect
    effects();
    drag(middleOf(sprayer), path);
    // The path has six points but only five sounds are due, as the return to the first spot must
    // neither spray nor foam again.
    EXPECT_EQ(count(effects(), assets::kCleanerEffect), 5);
    for (Node* spot : spots()) {
        EXPECT_EQ(spot->tag(), yard::kSprayedTag);
        ASSERT_EQ(spot->children().size(), 1u) << "it foams, once";
        EXPECT_EQ(static_cast<Sprite*>(spot->children()[0])->pictureName(), assets::kYardFoam);
    }
    EXPECT_FALSE(cloth->isVisible()) << "the sprayer is put away two seconds after the fifth spot";
    wait(2);
    EXPECT_FALSE(sprayer->isVisible());
    EXPECT_TRUE(cloth->isVisible());
    wait(0.6);

    std::vector<Vec2> wipe;
    for (Node* spot : spots()) wipe.push_back(middleOf(spot));
    drag(middleOf(cloth), wipe);
    EXPECT_EQ(count(effects(), assets::kWipeClothEffect), 5);
    wait(0.6);
    EXPECT_TRUE(spots().empty());
    EXPECT_TRUE(yard()->dirtArrows.empty());
    wait(1.5); // the zoom back ends, then the spell; the cloth goes two seconds after the last spot
    EXPECT_FALSE(cloth->isVisible());
    wait(kSpell);
    // The dirt adds to the number of tasks done but passes 0 where the other tasks name a done
    // flag.
    expectCounted(1, 0);
}

// ---- leaves ------------------------------------------------------------------------------

TEST_F(Yard, EveryLeafIsRakedOntoThePileOnce) {
    const std::vector<Node*> leaves = children(assets::kLeavesNode);
    touch(leaves[0], 0.6);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kLeavesTask);
    Node* rake = tool(yard::kRakeTool);
    ASSERT_NE(rake, nullptr);
    // Read before the stroke, so the leaves are measured from where the pile lay at first; the
    // tolerance below makes up for its shift.
    const Vec2 pile = node(assets::kLeavesNode)->childByTag(yard::kLeafPileTag)->position();
    std::vector<Vec2> path;
    for (Node* leaf : leaves) path.push_back(rakeAt(leaf));
    effects();
    drag(middleOf(rake), path);
    // The sound belongs to the stroke, not to the leaf: one drag through all the leaves plays it
    // once.
    EXPECT_EQ(count(effects(), assets::kLeavesEffect), 1);
    wait(0.3);
    for (Node* leaf : leaves) {
        EXPECT_EQ(leaf->localZOrder(), yard::kRakedZ) << leaf->name();
        // On the pile, which itself moves a little as the rake passes it.
        const Vec2 d = leaf->position() - pile;
        EXPECT_TRUE(std::fabs(d.x) <= 50 && std::fabs(d.y) <= 50)
            << leaf->name() << " lies at " << d.x << ", " << d.y << " from the pile";
    }
    wait(0.3 + kSpell); // the rake fades out, then the spell
    expectCounted(1, yard::kLeavesDone);
}

TEST_F(Yard, ALeafTheRakeTouchesTwiceMovesOnlyOnce) {
    const std::vector<Node*> leaves = children(assets::kLeavesNode);
    touch(leaves[0], 0.6);
    Node* rake = tool(yard::kRakeTool);
    drag(middleOf(rake), {rakeAt(leaves[0])});
    wait(0.5);
    const Vec2 raked = leaves[0]->position();
    wait(0.3); // the rake is back
    // The leaf's place is worked out again here, so the second stroke goes to where the leaf lies
    // now and really touches it. The first place would be empty, and the test would prove nothing.
    drag(middleOf(rake), {rakeAt(leaves[0])});
    wait(0.5);
    EXPECT_EQ(leaves[0]->position(), raked);
}

// ---- the lamp ----------------------------------------------------------------------------

TEST_F(Yard, TheLampBedIsDugThenFertilisedThenWatered) {
    Node* bed = node(assets::kLampBedNode);
    touch(bed);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kLampTask);
    EXPECT_FLOAT_EQ(Room_Clearing::_node->scaleX(), 1.5f) << "the yard zooms in on the lamp";
    ASSERT_NE(tool(yard::kShovelTool), nullptr);
    Node* dug = node(assets::kDugBedNode);
    Node* fertilised = node(assets::kFertilisedBedNode);
    EXPECT_FALSE(dug->isVisible());
    EXPECT_FALSE(fertilised->isVisible());
    effects();
    bring(tool(yard::kShovelTool), bed);
    wait(2.1);
    EXPECT_EQ(count(effects(), assets::kShovelEffect), 3);
    EXPECT_TRUE(dug->isVisible() && dug->opacity() == 255) << "the bed shows it is dug";
    EXPECT_FALSE(fertilised->isVisible());
    // Checked on both sides of the moment it appears: not yet there after 2.1 s, there 0.3 s
    // later.
    EXPECT_EQ(tool(yard::kFertiliserTool), nullptr) << "the fertiliser comes after the third dig";
    wait(0.3);
    ASSERT_NE(tool(yard::kFertiliserTool), nullptr);
    wait(0.6);

    Node* bag = node(assets::kFertiliserPourNode);
    bring(tool(yard::kFertiliserTool), bed);
    wait(0.3);
    EXPECT_TRUE(bag->isVisible());
    EXPECT_TRUE(node(assets::kFertiliserGrainsNode)->isVisible());
    // The pouring takes 13 * 0.2 + 0.5 = 3.1 s, and 0.3 + 2.9 = 3.2 s have been waited since the
    // drop. The can is still missing then and must be there 0.2 s later.
    wait(2.9); // 13 frames of 0.2 s, then the bag fades out in 0.5 s
    EXPECT_TRUE(fertilised->isVisible() && fertilised->opacity() == 255) << "the bed shows its fertiliser";
    EXPECT_EQ(tool(yard::kWateringCanTool), nullptr);
    wait(0.2);
    EXPECT_FALSE(bag->isVisible());
    // Although hidden after its fade, the bag has its full opacity back, so showing it again is
    // enough to make it visible.
    EXPECT_EQ(bag->opacity(), 255);
    ASSERT_NE(tool(yard::kWateringCanTool), nullptr);
    wait(0.6);

    bring(tool(yard::kWateringCanTool), bed);
    EXPECT_TRUE(node(assets::kWateringNode)->isVisible());
    EXPECT_TRUE(node(assets::kTreeNode)->isVisible());
    // The water is a looping sound, kept in a list of its own until it is stopped; the list must
    // be empty again once the watering ends.
    ASSERT_EQ(GameSoundManager::getInstance()->loopEffects().size(), 1u);
    EXPECT_EQ(GameSoundManager::getInstance()->loopEffects()[0].name, assets::kWaterSprayEffect);
    wait(2.1);
    EXPECT_TRUE(GameSoundManager::getInstance()->loopEffects().empty());
    EXPECT_EQ(yard()->tasksDone, 0);
    wait(1.5); // the can fades out and the yard zooms back; then the spell
    EXPECT_FLOAT_EQ(Room_Clearing::_node->scaleX(), 1.f);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kLampSpell);
    wait(kSpell);
    expectCounted(1, yard::kLampDone);
}

TEST_F(Yard, TheTrashLiesClearOfTheTreeTheLampGrows) {
    tendLamp();
    ASSERT_TRUE(node(assets::kTreeNode)->isVisible());
    Node* tree = node(assets::kTreeNode);
    std::vector<Node*> treeParts = tree->children(); // its cherries
    // The tree joins a copy of its list of children, so the scene itself is unchanged.
    treeParts.push_back(tree);
    for (Node* piece : children(assets::kTrashNode)) {
        EXPECT_EQ(pointsDrawnOver(piece, treeParts), 0) << piece->name() << " is drawn over the tree";
    }
}

// ---- the river -----------------------------------------------------------------------------

TEST_F(Yard, TheRiverShovelDigsTheMudOutInThreeStages) {
    Node* mud = node(assets::kMudNodes[0]);
    touch(mud);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kMudTask);
    EXPECT_FLOAT_EQ(Room_Clearing::_node->scaleX(), 1.3f);
    Node* shovel = node(assets::kRiverShovelNode);
    ASSERT_TRUE(shovel->isVisible());
    bring(shovel, mud);
    EXPECT_FALSE(shovel->isVisible()) << "used up";
    EXPECT_TRUE(node(assets::kRiverShovelDigNode)->isVisible());
    wait(1.4);
    EXPECT_LT(mud->opacity(), 255) << "the first stage fades out";
    EXPECT_TRUE(node(assets::kMudNodes[1])->isVisible()) << "while the second fades in";
    EXPECT_FALSE(node(assets::kMudNodes[2])->opacity() > 0) << "the third waits 0.8 s";
    // That makes 1.4 + 2.9 = 4.3 s since the drop, just short of the 3.4 + 1 = 4.4 s the task
    // needs, so the spell must not have begun. The next 0.2 s pass that mark.
    wait(2.9); // the stages end at 3.4 s; the yard goes back to the middle of the window in 1 s
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kMudTask);
    wait(0.2);
    EXPECT_FLOAT_EQ(Room_Clearing::_node->scaleX(), 1.f);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kMudSpell);
    wait(kSpell);
    expectCounted(1, yard::kMudDone);
}

} // namespace
} // namespace yardtest
