// Window scale factors, hit tests, node search, cloning and guidance.

#include <gtest/gtest.h>

#include "engine/graphics/Pictures.h"
#include "engine/headless/HeadlessApp.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

// A headless stage of a given window size with a running scene and a few
// pictures of known sizes.
class Toolkit : public ::testing::Test {
protected:
    // Can be called again for another window size, once app_ has been reset. The pictures are
    // registered first because tests read their sizes back through positions, such as the 50 x 70
    // of handClick_1.png. One frame runs at the end, so the frame counts in the tests start from a
    // scene that is already set.
    void start(Size window) {
        app_ = std::make_unique<HeadlessApp>(window);
        for (auto [name, w, h] : {std::tuple{"xiaoshou.png", 60, 40}, {"handClick_1.png", 50, 70},
                                  {"handClick_2.png", 50, 60}, {"arrow.png", 40, 30}, {"box.png", 100, 50}}) {
            Pictures::shared().add(name, Texture::create(w, h));
        }
        scene_ = Scene::create();
        Stage::shared().runScene(scene_);
        app_->step();
    }
    void SetUp() override { start({1024, 768}); }
    // The arrow is reached through static calls and the picture store is shared, so both would
    // carry over into the next test. The arrow goes first, while the app and its scene still
    // exist.
    void TearDown() override {
        GameOther::arrowRemoveFunc();
        app_.reset();
        Pictures::shared().clear();
    }
    // The anchor stays at its default (0, 0), so the node covers at.x to at.x + 100 and at.y to
    // at.y + 50. The bounds in the hit tests below are worked out from this.
    Node* box(Vec2 at) {
        Node* n = Node::create();
        n->setContentSize({100, 50});
        n->setPosition(at);
        scene_->addChild(n);
        return n;
    }

    std::unique_ptr<HeadlessApp> app_;
    // Not owned here: start() hands the scene to the stage. After a scene change, ask the stage
    // for the running scene instead.
    Scene* scene_ = nullptr;
};

// Expected factors against the 1024 x 768 design size. For 1280 x 720 the width gives 1280 / 1024
// = 1.25 and the height 720 / 768 = 0.9375; small is the lesser of the two and big the greater.
struct ScaleCase {
    Size window;
    float small, big, width, height;
};

class WindowScales : public Toolkit, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WindowScales, FollowTheWindowSize) {
    const auto& c = GetParam();
    // SetUp has already opened a 1024 x 768 stage. Without this reset, start() would construct the
    // second app before the assignment destroyed the first, and two would be alive at once.
    app_.reset();
    start(c.window);
    EXPECT_FLOAT_EQ(GameOther::getWindowSmallScale(), c.small);
    EXPECT_FLOAT_EQ(GameOther::getWindowBigScale(), c.big);
    EXPECT_FLOAT_EQ(GameOther::getWindowWidthScale(), c.width);
    EXPECT_FLOAT_EQ(GameOther::getWindowHeightScale(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowScales,
                         ::testing::Values(ScaleCase{{1024, 768}, 1, 1, 1, 1}, ScaleCase{{2048, 1536}, 2, 2, 2, 2},
                                           ScaleCase{{1280, 720}, 0.9375f, 1.25f, 1.25f, 0.9375f}));

TEST_F(Toolkit, ClickNodeHonoursStateAndEdges) {
    Node* n = box({200, 100});
    EXPECT_TRUE(GameOther::getIsClickNode(n, {200, 100}));  // corner
    // 200 + 100 and 100 + 50: the far corner is still inside, and half a unit further right is
    // not.
    EXPECT_TRUE(GameOther::getIsClickNode(n, {300, 150}));  // right and top edges count
    EXPECT_FALSE(GameOther::getIsClickNode(n, {300.5f, 150}));
    EXPECT_FALSE(GameOther::getIsClickNode(nullptr, {0, 0}));
    n->setOpacity(0); // faded out but visible
    EXPECT_FALSE(GameOther::getIsClickNode(n, {250, 120}));
    n->setOpacity(255);
    scene_->setVisible(false); // a hidden parent
    EXPECT_FALSE(GameOther::getIsClickNode(n, {250, 120}));
    EXPECT_TRUE(GameOther::getIsClickRectNode(n, {250, 120}, 20, false)); // the rectangle test ignores the parent
    scene_->setVisible(true);
    // The node now covers x 200 to 400 and y 100 to 200. The point (390, 190) lies outside the
    // unscaled box, so it only hits if the scale is taken into account.
    n->setScale(2); // honoured through the conversion
    EXPECT_TRUE(GameOther::getIsClickNode(n, {390, 190}));
}

// A side of 20 puts the touch in the middle of a square that reaches 10 each way. From (190, 90)
// it just meets the corner at (200, 100); from x = 189 it ends at 199 and misses, and from y = 161
// it starts at 151, above the top edge at 150.
TEST_F(Toolkit, TouchSquareReachesHalfItsSideBeyondTheNode) {
    Node* n = box({200, 100});
    EXPECT_TRUE(GameOther::getIsClickRectNode(n, {190, 90}, 20, false));
    EXPECT_TRUE(GameOther::getIsClickRectNode(n, {310, 160}, 20, false));
    EXPECT_FALSE(GameOther::getIsClickRectNode(n, {189, 120}, 20, false));
    EXPECT_FALSE(GameOther::getIsClickRectNode(n, {250, 161}, 20, false));
    EXPECT_TRUE(GameOther::getIsClickRectNode(n, {189.5f, 120}, 21, false)); // a side of 21 reaches 10 beyond
    n->setVisible(false);
    EXPECT_FALSE(GameOther::getIsClickRectNode(n, {250, 120}, 20, false));
    EXPECT_TRUE(GameOther::getIsClickRectNode(n, {250, 120}, 20, true)); // ignoreState: only a missing node fails
    EXPECT_FALSE(GameOther::getIsClickRectNode(nullptr, {250, 120}, 20, true));
}

// The box that counts runs from a quarter to a half of the node's size on each axis, so (80, 40)
// misses although it lies well inside the node. The third argument is again the side of the touch
// square.
TEST_F(Toolkit, ScaleTestOnlyCountsTheInnerBox) {
    Node* n = box({0, 0}); // inner box: x 25..50, y 12.5..25
    EXPECT_TRUE(GameOther::getIsClickRectNodeScale(n, {40, 20}, 2, false));
    EXPECT_FALSE(GameOther::getIsClickRectNodeScale(n, {80, 40}, 2, false));
    EXPECT_FALSE(GameOther::getIsClickRectNodeScale(n, {10, 5}, 2, false));
    // The point is outside the inner box, but a side of 10 reaches 5 to the left, and 55 - 5 = 50
    // meets its right edge.
    EXPECT_TRUE(GameOther::getIsClickRectNodeScale(n, {55, 20}, 10, false));
}

// The tree is root with children a and b, and a1 under a. Tag 5 is on both root and a1, and the
// name x on both a1 and b, so each search has two candidates and the result shows the visiting
// order.
TEST_F(Toolkit, SeekFindsTheNodeItselfFirstThenDepthFirst) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* a1 = Node::create();
    Node* b = Node::create();
    root->setTag(5);
    a1->setTag(5);
    a1->setName("x");
    b->setName("x");
    root->addChild(a);
    a->addChild(a1);
    root->addChild(b);
    EXPECT_EQ(GameOther::seekNodeByTag(root, 5), root);
    EXPECT_EQ(GameOther::seekNodeByTag(a, 5), a1);
    EXPECT_EQ(GameOther::seekNodeByName(root, "x"), a1); // deeper but earlier
    EXPECT_EQ(GameOther::seekNodeByName(root, "y"), nullptr);
    EXPECT_EQ(GameOther::seekNodeByName(nullptr, "x"), nullptr);
}

TEST_F(Toolkit, CloneCopiesTheLookAndOnlyVisibleChildren) {
    Sprite* s = Sprite::create("box.png");
    s->setName("cup");
    s->setRotation(30);
    s->setFlippedX(true);
    s->setAnchorPoint({0, 1});
    // Position and scale are moved away from their defaults so that the checks on the clone can
    // tell a copied value from an untouched one.
    s->setPosition(300, 300);
    s->setScale(3);
    for (int i = 0; i < 3; ++i) {
        Sprite* c = Sprite::create("box.png");
        c->setTag(10 + i);
        c->setPosition(i * 10.0f, 5);
        // Only the middle child, tag 11, is hidden. The clone's second child therefore comes from
        // the source's third: tag 12 at x = 2 * 10.
        c->setVisible(i != 1);
        s->addChild(c);
    }
    Sprite* clone = GameOther::cloneSprite(s);
    EXPECT_EQ(clone->name(), "cup");
    EXPECT_EQ(clone->rotation(), 30);
    EXPECT_TRUE(clone->flippedX());
    EXPECT_EQ(clone->anchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(clone->position(), (Vec2{0, 0})); // position and scale are the caller's
    EXPECT_EQ(clone->scale(), 1);
    ASSERT_EQ(clone->children().size(), 2u);
    EXPECT_EQ(clone->children()[1]->tag(), 12);
    EXPECT_EQ(clone->children()[1]->position(), (Vec2{20, 5}));
}

TEST_F(Toolkit, PlatformParticleNames) { EXPECT_EQ(GameOther::getPlatformPlist("penshui"), "penshui_android.plist"); }

TEST_F(Toolkit, OneArrowAtATime) {
    GameOther::arrowFunc(scene_, {100, 100}, false);
    Sprite* first = GameOther::arrow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "noclick");
    // Without the last argument set, the arrow sits 25 right of and 15 below the given point; with
    // it set, 25 right and 30 above, as checked further down.
    EXPECT_EQ(first->position(), (Vec2{125, 85}));
    EXPECT_EQ(first->rotation(), 225);
    // While an arrow is up, a further request is ignored, even for another place; it has to be
    // removed first.
    GameOther::arrowFunc(scene_, {500, 500}, true);
    EXPECT_EQ(GameOther::arrow(), first);
    GameOther::arrowRemoveFunc();
    EXPECT_EQ(GameOther::arrow(), nullptr);
    GameOther::arrowFunc(scene_, {100, 100}, true);
    ASSERT_NE(GameOther::arrow(), nullptr);
    EXPECT_EQ(GameOther::arrow()->position(), (Vec2{125, 130}));
    // At 60 frames a second, 0.6 s is 36 frames, so five bobs take 180; one frame more is allowed.
    app_->step(1 + 5 * 36); // five bobs of 0.6 s: then it removes itself
    EXPECT_EQ(GameOther::arrow(), nullptr);
}

// Nobody calls arrowRemoveFunc here. If the reference outlived the old scene, the rule of one
// arrow at a time would keep the next room from showing its own.
TEST_F(Toolkit, AnArrowLeftInAReplacedRoomIsForgotten) {
    GameOther::arrowFunc(scene_, {100, 100}, false);
    Stage::shared().replaceScene(Scene::create());
    app_->step(2);
    EXPECT_EQ(GameOther::arrow(), nullptr);
    GameOther::arrowFunc(Stage::shared().runningScene(), {1, 1}, false);
    EXPECT_NE(GameOther::arrow(), nullptr);
}

TEST_F(Toolkit, TapHandsTapThreeTimesAndGoTogether) {
    Node* target = box({400, 300});
    GameOther::removeClickHandFunc(scene_); // nothing to remove: nothing happens
    GameOther::clickHandFunc(scene_, target, 1, 1, false);
    Node* up = scene_->childByTag(GameOther::kTapHandUpTag);
    Node* down = scene_->childByTag(GameOther::kTapHandDownTag);
    ASSERT_TRUE(up && down);
    // The up hand is offset from the target's position by 25 and -35, half of its own 50 x 70
    // picture: 400 + 25 and 300 - 35.
    EXPECT_EQ(up->position(), (Vec2{425, 265}));
    EXPECT_FALSE(down->isVisible());
    // Half a second in, the pictures swap: the up hand hides and the down hand shows.
    app_->step(1 + 30);
    EXPECT_FALSE(up->isVisible());
    EXPECT_TRUE(down->isVisible());
    // With the 30 frames before, this makes 180, or three seconds for the three taps, after which
    // both hands have left the scene.
    app_->step(150);
    EXPECT_EQ(scene_->childByTag(GameOther::kTapHandUpTag), nullptr);
    EXPECT_EQ(scene_->childByTag(GameOther::kTapHandDownTag), nullptr);

    // This time the hands are removed before they have finished tapping, and one call must take
    // both.
    GameOther::clickHandFunc(scene_, target, 0, 0, false);
    GameOther::removeClickHandFunc(scene_);
    EXPECT_EQ(scene_->childByTag(GameOther::kTapHandUpTag), nullptr);
    EXPECT_EQ(scene_->childByTag(GameOther::kTapHandDownTag), nullptr);
}

TEST_F(Toolkit, SlidingHandScalesWithTheWindowAndKeepsItsTravelTime) {
    for (Size window : {Size{1024, 768}, Size{2048, 1536}}) {
        app_.reset();
        start(window);
        // Both windows have the design's 4:3 shape, so a single factor serves for x and y.
        const float k = window.width / 1024;
        Node* from = box({100 * k, 100 * k});
        Node* to = box({430 * k, 100 * k}); // 330 design units away: one second
        GameOther::handFunc(scene_, from, to);
        Node* hand = scene_->childByTag(GameOther::kSlidingHandTag);
        ASSERT_NE(hand, nullptr);
        EXPECT_FLOAT_EQ(hand->scale(), k);
        // The offset of 30 and 20 is half of the 60 x 40 picture and does not grow with the
        // window: at k = 2 the hand starts at (170, 180).
        EXPECT_EQ(hand->position(), (Vec2{100 * k - 30, 100 * k - 20}));
        // In the larger window the distance is 660 pixels, yet the hand must still arrive within
        // the same 60 frames, so its speed has to scale too.
        app_->step(1 + 60);
        EXPECT_NEAR(hand->position().x, 430 * k - 30, 1e-3);
        GameOther::removeHandFunc(scene_);
        EXPECT_EQ(scene_->childByTag(GameOther::kSlidingHandTag), nullptr);
    }
}

} // namespace
