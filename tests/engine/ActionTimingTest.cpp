// When actions fire and where they end: the frame-exact timing the game's
// scripted sequences rely on.

#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"

namespace engine::test {
namespace {

using ActionTiming = StageTest;

// Frame (counted from the first step, which is frame 0) in which a call-back
// fires, for a sequence started before that step.
struct CallbackCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique within the suite and usable in an identifier.
    const char* name;
    // A factory, not a ready action, because the cases are built when the suite is registered,
    // before the fixture has a stage. It takes the call-back so that the test can supply one that
    // logs into its own locals.
    std::function<Action*(std::function<void()>)> make;
    // One entry for each firing within the 200 frames the test runs, in order. An extra firing
    // fails the comparison just as a missing one does.
    std::vector<int> expectedFrames;
};

// GoogleTest finds this by argument type and prints the case's name on failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one StageTest already has.
class CallbackFrames : public StageTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackFrames, FireInTheFrameTheDurationsAddUpTo) {
    std::vector<int> fired;
    // Declared outside the loop because the call-back captures it by reference and reads it during
    // a step, which makes the logged number the index of the step being run.
    int frame = 0;
    Node* n = Node::create();
    scene_->addChild(n);
    n->runAction(GetParam().make([&] { fired.push_back(frame); }));
    // 200 frames bound the endless case: it fires at 60, 120 and 180, and its next firing would be
    // at 240.
    for (frame = 0; frame < 200; ++frame) app_->step();
    EXPECT_EQ(fired, GetParam().expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CallbackFrames,
    ::testing::Values(
        CallbackCase{"instant", [](auto cb) { return CallFunc::create(cb); }, {0}},
        CallbackCase{"afterDelay", [](auto cb) { return Sequence::create({Delay::create(1.5), CallFunc::create(cb)}); }, {90}},
        CallbackCase{"zeroMoveThenCall",
                     [](auto cb) { return Sequence::create({MoveTo::create(0, {5, 5}), CallFunc::create(cb)}); }, {0}},
        CallbackCase{"summedDurations",
                     [](auto cb) {
                         // Durations carry on from one action to the next: 0.1 s + 0.2 s is 18
                         // frames, and another 0.3 s makes 36. The same call-back is used twice,
                         // so both firings land in one list.
                         return Sequence::create({Delay::create(0.1), MoveBy::create(0.2, {1, 0}), CallFunc::create(cb),
                                                  FadeOut::create(0.3), CallFunc::create(cb)});
                     },
                     {18, 36}},
        CallbackCase{"repeatThree",
                     [](auto cb) { return Repeat::create(Sequence::create({Delay::create(0.5), CallFunc::create(cb)}), 3); },
                     {30, 60, 90}},
        CallbackCase{"spawnWaitsForLongest",
                     [](auto cb) {
                         // The call-back inside the spawn starts with its siblings and fires at
                         // frame 0. The one after the spawn waits for the 1.0 s move, frame 60,
                         // and not for the 0.2 s delay, which ends at frame 12.
                         return Sequence::create({Spawn::create({Delay::create(0.2), MoveBy::create(1.0, {3, 3}),
                                                                 CallFunc::create(cb)}),
                                                  CallFunc::create(cb)});
                     },
                     {0, 60}},
        CallbackCase{"repeatForeverEverySecond",
                     [](auto cb) { return RepeatForever::create(Sequence::create({Delay::create(1.0), CallFunc::create(cb)})); },
                     {60, 120, 180}},
        CallbackCase{"elasticKeepsDuration",
                     [](auto cb) {
                         // Easing bends the progress of the inner action but not its length, so
                         // the 0.5 s scale still hands over at frame 30.
                         return Sequence::create({EaseElasticOut::create(ScaleTo::create(0.5, 2), 0.3f), CallFunc::create(cb)});
                     },
                     {30}}),
    [](const ::testing::TestParamInfo<CallbackCase>& c) { return std::string(c.param.name); });

TEST_F(ActionTiming, IntervalActionsEndOnTheirExactValues) {
    Node* n = Node::create();
    scene_->addChild(n);
    // Decimals such as 0.1 and 0.7 have no exact binary form, so adding up small steps would
    // drift. The comparisons below ask for the exact result, which means the last frame must yield
    // start plus change, or the target itself, in one calculation.
    n->setPosition(0.1f, 0.7f);
    n->setOpacity(200);
    n->runAction(Spawn::create({MoveBy::create(0.35, {0.2f, 0.3f}), ScaleTo::create(0.35, 1.3f, 0.7f),
                                RotateBy::create(0.35, 33.3f), FadeOut::create(0.35), TintTo::create(0.35, {10, 20, 30})}));
    // frames(0.35) is 21, and the one extra step is the first, which runs at time 0. After 22
    // steps the full 0.35 s have passed.
    app_->step(frames(0.35) + 1);
    EXPECT_EQ(n->position(), (Vec2{0.1f + 0.2f, 0.7f + 0.3f}));
    EXPECT_EQ(n->scaleX(), 1.3f);
    EXPECT_EQ(n->scaleY(), 0.7f);
    EXPECT_EQ(n->rotation(), 33.3f);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_EQ(n->color(), (Color3{10, 20, 30}));
    // Finished actions are taken off the node within the step that ends them, so no further frame
    // is needed before the count is zero.
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, MoveIsHalfwayAtHalfTime) {
    Node* n = Node::create();
    scene_->addChild(n);
    n->runAction(MoveTo::create(1.0, {100, 50}));
    app_->step(1 + 30); // first step at 0, then 30 frames = 0.5 s
    EXPECT_NEAR(n->position().x, 50, 1e-3);
    EXPECT_NEAR(n->position().y, 25, 1e-3);
}

TEST_F(ActionTiming, CallbacksOfOneFrameRunInTheOrderActionsStarted) {
    std::vector<std::string> order;
    Node* a = Node::create();
    Node* b = Node::create();
    scene_->addChild(a);
    scene_->addChild(b);
    // Here b starts before a although a was added to the scene first, and b starts a second action
    // after a. The expected b1, a, b2 therefore rules out ordering by scene position as well as
    // grouping by node, which would give b1, b2, a.
    b->runAction(Sequence::create({Delay::create(0.5), CallFunc::create([&] { order.push_back("b1"); })}));
    a->runAction(Sequence::create({Delay::create(0.5), CallFunc::create([&] { order.push_back("a"); })}));
    b->runAction(Sequence::create({Delay::create(0.5), CallFunc::create([&] { order.push_back("b2"); })}));
    app_->step(frames(0.5) + 1);
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "a", "b2"}));
}

TEST_F(ActionTiming, ElasticOutOvershootsAndSettles) {
    EXPECT_EQ(EaseElasticOut::curve(0, 0.3), 0);
    EXPECT_EQ(EaseElasticOut::curve(1, 0.3), 1);
    double peak = 0;
    // Samples the inside of the curve from 0.01 to 0.99. The two ends are checked separately
    // above, where the curve must return exactly 0 and 1.
    for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseElasticOut::curve(i / 100.0, 0.3));
    EXPECT_GT(peak, 1.2); // the bounce goes past the end value
    EXPECT_NEAR(EaseElasticOut::curve(0.95, 0.3), 1.0, 0.01);

    Node* n = Node::create();
    scene_->addChild(n);
    n->runAction(EaseElasticOut::create(MoveTo::create(1.0, {100, 0}), 0.3f));
    app_->step(frames(1.0) + 1);
    // Although the eased move runs past 100 on its way, it must finish on the target exactly, not
    // merely near it.
    EXPECT_EQ(n->position().x, 100);
}

TEST_F(ActionTiming, CardinalSplinePassesThroughItsPointsRelativeToTheStart) {
    Node* n = Node::create();
    scene_->addChild(n);
    n->setPosition(10, 10);
    // The points are offsets from where the node stands at the start. From (10, 10), the middle
    // point (100, 0) becomes (110, 10) and the last one (110, 110).
    n->runAction(CardinalSplineBy::create(1.0, {{0, 0}, {100, 0}, {100, 100}}, 0));
    app_->step(1 + 30); // half the time: the end of the first of two segments
    EXPECT_NEAR(n->position().x, 110, 1e-3);
    EXPECT_NEAR(n->position().y, 10, 1e-3);
    app_->step(30);
    EXPECT_EQ(n->position(), (Vec2{110, 110}));
}

TEST_F(ActionTiming, ShowHideAndTags) {
    Node* n = Node::create();
    scene_->addChild(n);
    Action* wobble = RepeatForever::create(Sequence::create({ScaleTo::create(0.1, 1.05f, 1), ScaleTo::create(0.1, 1)}));
    // The tag is the handle for ending this action later: it repeats forever, so it would not
    // leave the node by itself.
    wobble->setTag(101);
    n->runAction(wobble);
    n->runAction(Sequence::create({Hide::create(), Delay::create(0.2), Show::create()}));
    // Hide takes no time and acts in the very first step. The delay after it starts in that same
    // step.
    app_->step();
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->actionByTag(101), wobble);
    EXPECT_EQ(n->numberOfRunningActions(), 2u);
    // No extra step is added here, because the step above was already frame 0. Twelve more reach
    // frame 12, where the 0.2 s delay ends and Show runs at once.
    app_->step(frames(0.2));
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    n->stopActionByTag(101);
    EXPECT_EQ(n->actionByTag(101), nullptr);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionsWaitWhileTheirNodeIsOffStage) {
    Node* n = Node::create();
    // A node without a parent has no owner and would be freed at the end of the first frame. The
    // test holds it until the scene can.
    n->retain();
    n->runAction(MoveBy::create(0.5, {10, 0}));
    app_->step(60);
    EXPECT_EQ(n->position().x, 0); // not on the stage: nothing ran
    scene_->addChild(n);
    // The 60 frames spent off the stage do not count towards the action. It needs its full 30
    // frames from here, plus the first step at time 0.
    app_->step(1 + frames(0.5));
    EXPECT_EQ(n->position().x, 10);
    // Balances the retain above; otherwise the fixture's count of live objects would be one too
    // high at the end.
    n->release();
}

TEST_F(ActionTiming, CallbackThatStopsItsSequenceEndsIt) {
    int after = 0;
    Node* n = Node::create();
    scene_->addChild(n);
    // The second call-back is due in the same frame as the first, so the sequence has to notice
    // the stop between two of its children. The 1 s delay would keep the sequence alive past the 5
    // steps, which is why a count of zero shows that it really was stopped.
    n->runAction(Sequence::create(
        {CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++after; }), Delay::create(1)}));
    app_->step(5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

} // namespace
} // namespace engine::test
