// Scheduled member functions.

#include "StageFixture.h"

namespace engine::test {
namespace {

// Drives a counting node through frame steps and checks how often its per-frame update and its
// interval callbacks run. Timers live on the node, so a test puts the node on the scene,
// schedules, steps the app and reads the counters. Unscheduling or removal is then proved by
// stepping again and finding the counts unchanged.
class Ticker : public Node {
public:
    static Ticker* create() { return autoreleased(new Ticker()); }
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
    }
    void update(float) override { ++updates; }
    int ticks = 0, updates = 0;
    float lastDt = 0;
};

using Timers = StageTest;

TEST_F(Timers, EveryFrameAndEveryNSecondsUntilUnscheduled) {
    Ticker* t = Ticker::create();
    scene_->addChild(t);
    t->scheduleUpdate();
    t->schedule(&Ticker::tick, 0.5);
    // One frame beyond two seconds: updates counts that extra frame too, while ticks stays at 2.0
    // / 0.5 = 4.
    app_->step(1 + frames(2.0));
    EXPECT_EQ(t->updates, 1 + frames(2.0));
    EXPECT_EQ(t->ticks, 4);
    EXPECT_FLOAT_EQ(t->lastDt, 0.5f);
    EXPECT_TRUE(t->isScheduled(&Ticker::tick));
    t->unschedule(&Ticker::tick);
    t->unscheduleUpdate();
    app_->step(frames(1.0));
    EXPECT_EQ(t->ticks, 4);
    EXPECT_EQ(t->updates, 1 + frames(2.0));
}

TEST_F(Timers, PauseOffStageAndGoAwayWithTheirNode) {
    Ticker* t = Ticker::create();
    // Keeps the node alive while it has no parent; the release at the end balances it.
    t->retain();
    scene_->addChild(t);
    t->scheduleUpdate();
    app_->step(3);
    t->removeFromParent(false); // no cleanup: the timer waits
    app_->step(3);
    EXPECT_EQ(t->updates, 3);
    scene_->addChild(t);
    app_->step(2);
    EXPECT_EQ(t->updates, 5);
    t->removeFromParent(); // cleanup: the timer is gone
    scene_->addChild(t);
    app_->step(2);
    EXPECT_EQ(t->updates, 5);
    t->release();
}

TEST_F(Timers, ATimerCanUnscheduleItself) {
    Ticker* t = Ticker::create();
    scene_->addChild(t);
    int calls = 0;
    t->schedule("once", [&](float) {
        ++calls;
        t->unschedule("once");
    }, 0.1);
    app_->step(60);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine::test
