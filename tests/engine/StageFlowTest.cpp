// Running and replacing scenes, the frame loop, ownership and safety.

#include "StageFixture.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Random.h"

namespace engine::test {
namespace {

using StageFlow = StageTest;

TEST_F(StageFlow, ASceneReplacedFromACallbackIsShownFromTheNextFrame) {
    Scene* next = nullptr;
    bool oldExited = false;
    struct Watcher : Node {
        // Points to a local of the test, since the watcher may be gone by the time the result is
        // read.
        bool* flag;
        explicit Watcher(bool* f) : flag(f) {}
        void onExit() override {
            *flag = true;
            // The base class still has to do its own leaving work; the override merely adds the
            // flag.
            Node::onExit();
        }
    };
    // A node made with new has to be handed to the autorelease pool by hand. Once that lets go,
    // the scene's reference is what keeps it alive.
    scene_->addChild(autoreleased(new Watcher(&oldExited)));
    scene_->runAction(Sequence::create({Delay::create(0.5), CallFunc::create([&next] {
                                                    next = Scene::create();
                                                    Stage::shared().replaceScene(next);
                                                })}));
    // The call-back fires in frame 30, the last of these 31 steps, so the checks below see the
    // stage right after the replacement was asked for.
    app_->step(frames(0.5) + 1);
    EXPECT_EQ(Stage::shared().runningScene(), scene_); // still the old one this frame
    EXPECT_FALSE(oldExited);
    app_->step();
    EXPECT_EQ(Stage::shared().runningScene(), next);
    EXPECT_TRUE(oldExited);
    EXPECT_TRUE(next->isRunning());
}

TEST_F(StageFlow, TheReplacedSceneIsReleasedWithEverythingInIt) {
    const std::size_t before = Ref::liveCount();
    Scene* room = Scene::create();
    for (int i = 0; i < 10; ++i) {
        Node* n = Node::create();
        // These moves never finish and are still running when the room is replaced. The final
        // count can match only if nodes and actions do not keep each other alive.
        n->runAction(RepeatForever::create(MoveBy::create(1, {1, 1})));
        room->addChild(n);
    }
    Stage::shared().replaceScene(room);
    app_->step(5);
    Stage::shared().replaceScene(Scene::create());
    app_->step(2);
    scene_ = nullptr; // the fixture's scene went with the first replacement
    // The room, its nodes and their actions are gone; the newest scene took
    // the place of the fixture's one.
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(StageFlow, RemovingANodeFromItsOwnRunningActionIsSafe) {
    Node* n = Node::create();
    scene_->addChild(n);
    int after = 0;
    // The scene holds the node, so removing it can drop the last reference while its own action is
    // still on the call stack. The second call-back is due in the same frame and must not run any
    // more.
    n->runAction(Sequence::create({Delay::create(0.1), CallFunc::create([n] { n->removeFromParent(); }),
                                   CallFunc::create([&] { ++after; })}));
    Node* m = Node::create();
    scene_->addChild(m);
    // The same removal from inside an endless loop: the repeat must not begin another round on a
    // node that has left. The removal comes at frame 6, well within the 30 steps.
    m->runAction(RepeatForever::create(Sequence::create({MoveBy::create(0.1, {1, 0}),
                                                         CallFunc::create([m] { m->removeFromParent(); })})));
    app_->step(30);
    EXPECT_TRUE(scene_->children().empty());
    EXPECT_EQ(after, 0); // removal stops the rest of the sequence
}

TEST_F(StageFlow, StoppedLoopRunsNoFramesUntilRestarted) {
    Node* n = Node::create();
    scene_->addChild(n);
    n->runAction(MoveBy::create(1, {60, 0}));
    // The first step runs at time 0 and the other 30 cover half a second, so the node stands
    // halfway when the loop stops.
    app_->step(31);
    app_->background();
    // The step call returns how many frames really ran, which is none while the app is in the
    // background.
    EXPECT_EQ(app_->step(100), 0);
    app_->foreground();
    app_->step(30);
    // The 100 refused steps added no time to the action. The 30 frames after the restart complete
    // the second half, and the move ends on 60 exactly.
    EXPECT_EQ(n->position().x, 60);
}

TEST_F(StageFlow, AutoreleasedObjectsNobodyKeepsAreFreedAtTheEndOfTheFrame) {
    const std::size_t before = Ref::liveCount();
    Node::create();
    Sequence::create({Delay::create(1)});
    // Three objects are waiting to be freed: the node, the sequence and the delay inside it. No
    // frame has ended yet, so all of them still count.
    EXPECT_EQ(Ref::liveCount(), before + 3);
    app_->step();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(RandomNumbers, StayWithinInclusiveBoundsAndRepeatForASeed) {
    Random& r = Random::shared();
    r.seed(42);
    std::vector<int> first;
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 1000; ++i) {
        // Both bounds belong to the range, which makes 15 possible values. A thousand draws are
        // ample to meet both ends, and the fixed seed makes the outcome the same on each run.
        const int v = r.between(0, 14);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 14);
        sawLow |= v == 0;
        sawHigh |= v == 14;
        if (i < 20) first.push_back(v);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    r.seed(42);
    // Repeats the first 20 draws with the same bounds after seeding again, since the results
    // depend on the calls made from the seed on.
    for (int v : first) EXPECT_EQ(r.between(0, 14), v);
    // Equal bounds are allowed and leave one possible value, below zero as well.
    EXPECT_EQ(r.between(3, 3), 3);
    EXPECT_EQ(r.between(-2, -2), -2);
}

} // namespace
} // namespace engine::test
