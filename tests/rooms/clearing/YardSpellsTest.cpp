// The witch's spell for each task, row by row, and what it reveals.

#include <cmath>
#include <set>

#include "YardFixture.h"
#include "engine/particles/ParticleSystem.h"

namespace yardtest {
namespace {

// Runs one timeline against a table of spells, then looks closer at what follows some of them.
// Each row gives the step value to cast, the side the witch faces, the star's target, the step
// that comes next and the done flag to expect. Targets and final checks are functions because the
// rows are built when the suite is registered, before the fixture has a yard whose nodes could be
// looked up. The later tests call the yard's own methods directly and so skip the tasks that lead
// up to them.
struct SpellCase {
    const char* name;
    int value;
    bool mirrored;                        // she faces the other way, her star leaves to her left
    std::function<Node*()> target;        // where the star flies
    int next;
    unsigned bit;
    std::function<void()> expectRevealed; // just after the star lands
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const SpellCase& c, std::ostream* os) { *os << c.name; }

// The first particle effect among a node's children (the sparkle, the star).
ParticleSystem* particlesIn(Node* n) {
    for (Node* c : n->children()) {
        if (auto* p = dynamic_cast<ParticleSystem*>(c)) return p;
    }
    return nullptr;
}

// Searches only the direct children of the room's node and compares the name in the armature's
// data, not the node's name. It returns null when there is no match, which the rows rely on to
// tell that an animal has not come.
Armature* animalNamed(const char* name) {
    for (Node* c : Room_Clearing::_node->children()) {
        auto* a = dynamic_cast<Armature*>(c);
        if (a && a->data().name == name) return a;
    }
    return nullptr;
}

class TheSpell : public Yard, public ::testing::WithParamInterface<SpellCase> {};

TEST_P(TheSpell, TheWitchCastsByTheChairAndHerStarRevealsThePlace) {
    const SpellCase& c = GetParam();
    Armature* witch = Room_Clearing::babyArmature;
    Node* chair = node(assets::kChairHeapNode);
    effects();
    yard()->setMofabang(c.value);
    app_->step();
    EXPECT_EQ(Room_Clearing::_funcIndex, c.value);
    // She stands half her width to the left of the chair: with a width of 200 and the chair at x
    // 500, she is at x 400.
    EXPECT_EQ(witch->position(), (chair->position() - Vec2{witch->contentSize().width * 0.5f, 0}));
    EXPECT_EQ(witch->opacity(), 255);
    EXPECT_EQ(witch->animation().currentMovementIndex(), 3);
    EXPECT_FLOAT_EQ(witch->scaleX(), c.mirrored ? -yard()->witchScaleX0 : yard()->witchScaleX0);

    wait(2.55);
    EXPECT_EQ(yard()->magicStar, nullptr) << "the wand is raised for 2.6 s";
    wait(0.1);
    ASSERT_NE(yard()->magicStar, nullptr);
    EXPECT_EQ(count(effects(), assets::kCastMagicEffect), 1);
    // The star leaves 200 points to the side she faces; the slack of 40 covers the short way it
    // has flown since it appeared.
    const Vec2 from = witch->position() + Vec2{c.mirrored ? -200.f : 200.f, 0};
    EXPECT_NEAR(yard()->magicStar->position().x, from.x, 40);
    EXPECT_NEAR(yard()->magicStar->position().y, from.y, 40);
    wait(0.4);
    ASSERT_NE(yard()->magicStar, nullptr);
    const Vec2 to = c.target()->position(); // most of the 0.5 s flight
    const float way = std::hypot(to.x - from.x, to.y - from.y);
    // About 0.45 s of the 0.5 s are over, so at a steady speed a tenth of the way is left. For a
    // way of 600 that is 60 points, within the limit of 600 * 0.15 + 5 = 95.
    EXPECT_LT(std::hypot(yard()->magicStar->position().x - to.x, yard()->magicStar->position().y - to.y),
              way * 0.15f + 5);
    EXPECT_EQ(yard()->tasksDone, 0);
    wait(0.1);
    EXPECT_EQ(yard()->magicStar, nullptr);
    EXPECT_EQ(yard()->tasksDone, 1);
    EXPECT_EQ(Room_Clearing::_funcIndex, c.next);
    // Compared for equality, so no other flag may be set either. The dirt row expects 0: that
    // spell counts as a task but leaves no flag.
    EXPECT_EQ(yard()->doneFlags, c.bit);
    // Has to run right at the landing, because some rows check fades that have only just begun.
    c.expectRevealed();
    wait(0.6);
    EXPECT_EQ(witch->opacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TheSpell,
    ::testing::Values(
        SpellCase{"furniture", yard::kFurnitureSpell, false, [] { return node(assets::kTableHeapNode); },
                  yard::kDirtTask, yard::kFurnitureDone,
                  [] {
                      EXPECT_LT(node(assets::kChairHeapNode)->opacity(), 255);
                      EXPECT_LT(node(assets::kTableHeapNode)->opacity(), 255);
                      EXPECT_NE(particlesIn(node(assets::kTableHeapNode)), nullptr) << "a sparkle";
                  }},
        SpellCase{"lamp", yard::kLampSpell, true, [] { return node(assets::kLampBedNode); }, yard::kIdle,
                  yard::kLampDone,
                  [] {
                      EXPECT_TRUE(node(assets::kLampNode)->isVisible());
                      EXPECT_NE(particlesIn(node(assets::kLampBedNode)), nullptr);
                  }},
        SpellCase{"leaves", yard::kLeavesSpell, true,
                  [] { return node(assets::kLeavesNode)->childByName(assets::kLeafPileMarkNode); }, yard::kIdle,
                  yard::kLeavesDone,
                  [] {
                      EXPECT_NE(animalNamed(assets::kSmoke), nullptr);
                      EXPECT_NE(animalNamed(assets::kFox), nullptr);
                      EXPECT_NE(animalNamed(assets::kRabbit), nullptr);
                  }},
        SpellCase{"trash", yard::kTrashSpell, true, [] { return node(assets::kTrashSpellNode); }, yard::kIdle,
                  yard::kTrashDone,
                  [] {
                      EXPECT_NE(animalNamed(assets::kButterflies), nullptr);
                      EXPECT_NE(animalNamed(assets::kBees), nullptr);
                  }},
        SpellCase{"dirt", yard::kDirtSpell, false, [] { return node(assets::kTableHeapNode); }, yard::kIdle, 0,
                  [] { EXPECT_NE(particlesIn(node(assets::kTableHeapNode)), nullptr); }},
        SpellCase{"mud", yard::kMudSpell, false, [] { return node(assets::kMudNodes[0]); }, yard::kIdle,
                  yard::kMudDone,
                  [] {
                      EXPECT_TRUE(node(assets::kCleanRiverNode)->isVisible());
                      // After 0.05 s of a 4 s fade the opacity is only about 3 of 255, so 30
                      // leaves room for a few frames.
                      EXPECT_LT(node(assets::kCleanRiverNode)->opacity(), 30) << "it fades in over 4 s";
                  }}),
    [](const ::testing::TestParamInfo<SpellCase>& c) { return std::string(c.param.name); });

TEST_F(Yard, AfterTheFurnitureSpellTheSprayerComesASecondLaterAndNothingElseStarts) {
    yard()->setMofabang(yard::kFurnitureSpell);
    wait(kSpell + 0.05);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kDirtTask);
    touch(children(assets::kLeavesNode)[0], 0.2);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kDirtTask);
    // Touching a leaf would normally bring in the rake; its absence shows that the dirt step
    // blocks the other tasks.
    EXPECT_EQ(tool(yard::kRakeTool), nullptr);
    EXPECT_FALSE(node(assets::kSprayerNode)->isVisible());
    wait(0.8);
    EXPECT_TRUE(node(assets::kSprayerNode)->isVisible());
    EXPECT_EQ(yard()->dirtArrows.size(), 5u);
}

TEST_F(Yard, TheLampsLightsComeOnInTurnAndGoRoundFrom348To318) {
    yard()->shuzhiShow();
    Node* lamp = node(assets::kLampNode);
    std::vector<int> order;
    std::set<Node*> lit;
    // With a new light every 0.9 s, the 31 lights take 27.9 s. The extra 2.5 s reach the lights
    // due at 27.9, 28.8 and 29.7 s but not the one at 30.6 s, hence three more tags at the end of
    // the expected order.
    for (int i = 0; i < frames(31 * 0.9 + 2.5); ++i) {
        app_->step();
        for (Node* light : lamp->children()) {
            const bool on = light->isVisible() && light->opacity() > 0;
            if (on && !lit.count(light)) order.push_back(light->tag());
            // A light is noted only when it goes from dark to lit, not on every frame it shines;
            // forgetting it once it is dark lets the second round be noted too.
            if (on) lit.insert(light); else lit.erase(light);
        }
        // Checked on every frame, so the tag may not leave its range even for a moment as it wraps
        // round.
        ASSERT_GE(yard()->lampLightTag, yard::kFirstLampLightTag);
        ASSERT_LE(yard()->lampLightTag, yard::kLastLampLightTag);
    }
    std::vector<int> expected;
    for (int tag = yard::kFirstLampLightTag; tag <= yard::kLastLampLightTag; ++tag) expected.push_back(tag);
    expected.insert(expected.end(), {318, 319, 320});
    EXPECT_EQ(order, expected);
}

TEST_F(Yard, TheCherriesPopOutOneAfterAnother) {
    yard()->shuzhiShow();
    Node* tree = node(assets::kTreeNode);
    auto shown = [&] {
        int n = 0;
        for (const char* cherry : assets::kCherryNodes) n += tree->childByName(cherry)->isVisible();
        return n;
    };
    app_->step();
    EXPECT_EQ(shown(), 1);
    // Exactly two shows that the third has not started yet, so the cherries do not come all at
    // once.
    wait(0.32);
    EXPECT_EQ(shown(), 2);
    wait(1.8);
    EXPECT_EQ(shown(), 7);
    for (const char* cherry : assets::kCherryNodes) EXPECT_FLOAT_EQ(tree->childByName(cherry)->scale(), 1.f);
}

} // namespace
} // namespace yardtest
