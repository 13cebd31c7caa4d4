// The whole yard from a fresh room to a clean one, in two orders of tasks:
// the sixth spell brings the fireworks, the clean flag and the witch's goodbye.

#include "YardFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/Progress.h"

namespace yardtest {
namespace {

using Task = void (YardRun::*)();

// The witch's dialogue box shows `line`.
bool boxShows(const char* line) {
    Sprite* box = yard()->dialogueBox.get();
    for (Node* c : box ? box->children() : std::vector<Node*>{}) {
        auto* s = dynamic_cast<Sprite*>(c);
        if (s && s->pictureName() == line) return true;
    }
    return false;
}

class TheWholeYard : public Yard, public ::testing::WithParamInterface<std::vector<Task>> {
protected:
    // Runs `seconds` of frames, keeping every sparkle that bursts on the
    // layout root meanwhile (the fireworks).
    std::vector<Ptr<Node>> burstsWithin(double seconds) {
        std::vector<Ptr<Node>> seen;
        for (int i = 0; i < frames(seconds); ++i) {
            app_->step();
            for (Node* c : Room_Clearing::_node->children()) {
                const bool burst = dynamic_cast<ParticleSystem*>(c) && c->localZOrder() == 100;
                if (burst && std::find(seen.begin(), seen.end(), c) == seen.end()) seen.emplace_back(c);
            }
        }
        return seen;
    }
};

TEST_P(TheWholeYard, IsCleanedTaskByTaskThenTheWitchSaysGoodbye) {
    const std::vector<Task>& tasks = GetParam();
    for (std::size_t i = 0; i + 1 < tasks.size(); ++i) {
        (this->*tasks[i])();
        EXPECT_FALSE(progress::StartScene::isAllClean) << "after task " << i + 1;
        EXPECT_FALSE(yard()->talking);
    }
    effects();
    (this->*tasks.back())();
    // The last task's spell has been counted just now.
    EXPECT_EQ(yard()->tasksDone, yard::kTaskCount);
    EXPECT_EQ(yard()->doneFlags, 0x2Fu);
    EXPECT_TRUE(progress::StartScene::isAllClean);
    EXPECT_TRUE(yard()->talking) << "no more tasks";
    EXPECT_EQ(burstsWithin(3.1).size(), 6u) << "six bursts, one every half second";
    EXPECT_TRUE(boxShows(assets::kYardClosingLine));
    EXPECT_TRUE(yard()->talking);
    wait(3.5);
    EXPECT_FALSE(yard()->talking) << "she is done: the yard waits to be left";
    tap(middleOf(node(assets::kLampBedNode)));
    wait(0.5);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kIdle);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TheWholeYard,
    ::testing::Values(std::vector<Task>{&YardRun::mendFurniture, &YardRun::tendLamp, &YardRun::rakeLeaves,
                                        &YardRun::clearTrash, &YardRun::digMud},
                      std::vector<Task>{&YardRun::digMud, &YardRun::clearTrash, &YardRun::rakeLeaves,
                                        &YardRun::tendLamp, &YardRun::mendFurniture}),
    [](const ::testing::TestParamInfo<std::vector<Task>>& c) { return c.index == 0 ? "FurnitureFirst" : "MudFirst"; });

// The yard is built anew on each visit: entered again once clean, it is messy
// again with the witch's opening lines, to be played once more, and the
// party keeps its clean yard meanwhile.
TEST_F(Yard, EnteredAgainOnceCleanItIsPlayedAfreshAndStaysCleanForTheParty) {
    mendFurniture();
    tendLamp();
    rakeLeaves();
    clearTrash();
    digMud();
    ASSERT_TRUE(progress::StartScene::isAllClean);
    wait(5);
    tap(MenuLayer::backMenuSprite->worldPosition());
    wait(2);
    ASSERT_EQ(screen(), "SelectScene");

    openYard();
    EXPECT_TRUE(yard()->talking);
    EXPECT_EQ(yard()->tasksDone, 0);
    EXPECT_EQ(yard()->doneFlags, 0u);
    auto* count = static_cast<Sprite*>(yard()->childByTag(yard::kTaskBarTag)->childByTag(yard::kTaskBarTag));
    EXPECT_EQ(count->pictureName(), assets::kYardTaskCounts[0]);
    wait(0.6);
    EXPECT_TRUE(boxShows(assets::kYardOpeningLines[0]));
    EXPECT_TRUE(node(assets::kChairHeapNode)->isVisible());
    EXPECT_FALSE(node(assets::kTreeNode)->isVisible());
    EXPECT_TRUE(progress::StartScene::isAllClean);

    skipDialogue();
    mendFurniture();
    expectCounted(2, yard::kFurnitureDone); // the jigsaws' spell and the dirt's
    EXPECT_TRUE(progress::StartScene::isAllClean);
}

} // namespace
} // namespace yardtest
