// Touch claiming, swallowing and priorities; keys.

#include <string>

#include "StageFixture.h"
#include "engine/input/InputDispatcher.h"

namespace engine::test {
namespace {

// The listeners append to one shared string as they are called, so a single comparison covers who
// was asked, in what order, and who was passed over. Every entry ends in a space, the last one
// too, and the expected strings must include it.
class Input : public StageTest {
protected:
    // A touch listener on `node` that logs its events as "<name>:<event>".
    TouchListener* listen(Node* node, const std::string& name, bool claims, bool swallows, int fixed = 0) {
        auto* l = TouchListener::create();
        l->swallowsTouches = swallows;
        // The name and the answer are copied into the call-backs because these run after listen
        // has returned, when a reference to its arguments would dangle.
        l->onBegan = [this, name, claims](Touch*) {
            log_ += name + ":b ";
            return claims;
        };
        l->onMoved = [this, name](Touch*) { log_ += name + ":m "; };
        l->onEnded = [this, name](Touch*) { log_ += name + ":e "; };
        l->onCancelled = [this, name](Touch*) { log_ += name + ":c "; };
        // Zero stands for no fixed priority: the listener then takes its place from its node's
        // position in the scene.
        if (fixed == 0) {
            InputDispatcher::shared().addListener(l, node);
        } else {
            InputDispatcher::shared().addListener(l, node, fixed);
        }
        return l;
    }
    // The z value decides who is in front: of two layers, the one with the higher z is asked
    // first.
    Node* layer(int z) {
        Node* n = Node::create();
        scene_->addChild(n, z);
        return n;
    }
    // Down, move and up are all given before the single step, so the log holds one complete
    // gesture.
    void gesture() {
        app_->touchDown({10, 10});
        app_->touchMove({20, 10});
        app_->touchUp({20, 10});
        app_->step();
    }
    std::string log_;
};

TEST_F(Input, FrontMostIsAskedFirstAndASwallowingClaimerHidesTheTouch) {
    Node* back = layer(0);
    Node* front = layer(1);
    // The back listener is added first and would claim the touch too, so its absence from the log
    // shows that z sets the order and that a swallowed touch goes no further.
    listen(back, "back", true, false);
    listen(front, "front", true, true);
    gesture();
    EXPECT_EQ(log_, "front:b front:m front:e ");
}

TEST_F(Input, NonSwallowingClaimersAllFollowTheTouch) {
    Node* back = layer(0);
    Node* front = layer(1);
    listen(back, "back", true, false);
    listen(front, "front", true, false);
    gesture();
    // Each event reaches both claimers, front first, before the next event is handed out.
    EXPECT_EQ(log_, "front:b back:b front:m back:m front:e back:e ");
}

TEST_F(Input, ARefusedTouchGetsNoFollowUps) {
    Node* back = layer(0);
    Node* front = layer(1);
    listen(back, "back", true, true);
    // This listener is set to swallow but refuses the touch. Swallowing takes effect with a claim,
    // so the one behind it is still asked.
    listen(front, "front", false, true);
    gesture();
    EXPECT_EQ(log_, "front:b back:b back:m back:e ");
}

TEST_F(Input, PositiveFixedPrioritiesComeAfterEverySceneGraphListener) {
    Node* shelves = layer(-5);
    Node* shop = layer(0);
    listen(shelves, "shelves", true, true, 1);
    listen(shop, "shop", false, true);
    // This shares the rearmost node, yet its negative priority puts it ahead of the scene order.
    // It and the shop both refuse, which lets the touch travel on to the shelves with priority 1.
    listen(shelves, "first", false, false, -1);
    gesture();
    EXPECT_EQ(log_, "first:b shop:b shelves:b shelves:m shelves:e ");
}

TEST_F(Input, ListenersOfNodesOffTheStageAreNotAsked) {
    Node* off = Node::create();
    // No parent owns this node, so the test keeps it alive through the step. Its listener would
    // swallow the touch, so if it were asked, "on" would log nothing.
    off->retain();
    listen(off, "off", true, true);
    listen(layer(0), "on", true, true);
    gesture();
    EXPECT_EQ(log_, "on:b on:m on:e ");
    off->release();
}

TEST_F(Input, ListenersGoAwayWithTheirNode) {
    Node* n = layer(0);
    listen(n, "n", true, true);
    EXPECT_EQ(InputDispatcher::shared().listenerCount(), 1u);
    // Nobody removes the listener by hand; taking its node away is enough.
    n->removeFromParent();
    app_->step();
    EXPECT_EQ(InputDispatcher::shared().listenerCount(), 0u);
}

TEST_F(Input, RemovingAListenerDuringDispatchIsSafe) {
    Node* back = layer(0);
    Node* front = layer(1);
    TouchListener* victim = listen(back, "back", true, false);
    auto* remover = TouchListener::create();
    // The victim lies behind and is next in line when it is removed, so the dispatcher must not
    // reach it from a list it is still walking. The remover claims the touch but sets no other
    // call-backs, so the later events add nothing to the log.
    remover->onBegan = [&](Touch*) {
        InputDispatcher::shared().removeListener(victim);
        log_ += "remover:b ";
        return true;
    };
    InputDispatcher::shared().addListener(remover, front);
    gesture();
    EXPECT_EQ(log_, "remover:b ");
}

TEST_F(Input, OnlyOneTouchAtATime) {
    listen(layer(0), "n", true, true);
    InputDispatcher::shared().queueTouchBegan(1, {1, 1});
    InputDispatcher::shared().queueTouchBegan(2, {5, 5}); // a second finger is ignored
    // The ignored finger lifts while the first is still down. Its end must not be taken for the
    // end of the tracked touch, which is told apart by its number.
    InputDispatcher::shared().queueTouchEnded(2, {5, 5});
    InputDispatcher::shared().queueTouchEnded(1, {1, 1});
    app_->step();
    EXPECT_EQ(log_, "n:b n:e ");
}

TEST_F(Input, TouchReportsItsStartPreviousAndCurrentLocation) {
    Touch seen;
    auto* l = TouchListener::create();
    l->onBegan = [](Touch*) { return true; };
    // Copies the touch on each move, so after the step the copy holds the state of the last one:
    // previous is then the first move's (30, 12), not the starting point.
    l->onMoved = [&](Touch* t) { seen = *t; };
    InputDispatcher::shared().addListener(l, layer(0));
    app_->touchDown({10, 10});
    app_->touchMove({30, 12});
    app_->touchMove({45, 20});
    app_->step();
    EXPECT_EQ(seen.startLocation(), (Vec2{10, 10}));
    EXPECT_EQ(seen.previousLocation(), (Vec2{30, 12}));
    EXPECT_EQ(seen.location(), (Vec2{45, 20}));
}

TEST_F(Input, KeyReleasesReachKeyboardListeners) {
    std::string keys;
    auto* k = KeyboardListener::create();
    k->onKeyReleased = [&](int code) { keys += std::to_string(code) + " "; };
    InputDispatcher::shared().addListener(k, layer(0));
    // The local string and the namespace share a name. Before :: the compiler looks for namespaces
    // and types alone, so this still finds the constant.
    app_->keyRelease(keys::kBack);
    app_->step();
    EXPECT_EQ(keys, "6 ");
}

} // namespace
} // namespace engine::test
