// Fitting a 1024 x 768 layout to the window: scale modes and positions.

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "toolkit/GameReaderManager.h"

using namespace engine;

namespace {

// One row of the table: window, position keyword and scale mode go in, the root's scale and
// position come out.
struct FitCase {
    const char* name;
    Size window;
    const char* position;
    // As the rows show, 0 uses the smaller window factor, 1 the larger, 2 the width factor and 3
    // the height factor for both axes; 4 stretches each axis by its own. Another number leaves the
    // scale alone.
    int mode;
    float scaleX, scaleY;
    Vec2 at;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside FitCase. Failures
// then print the row's name instead of raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class LayoutFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LayoutFit, ScalesAndPlacesTheRoot) {
    const auto& c = GetParam();
    HeadlessApp app(c.window);
    Node* root = Node::create(); // a layout root: anchor (0, 0), stored at (7, 9) with scale 1
    root->setContentSize({1024, 768});
    // A start away from zero shows whether a keyword moved the root or left it alone.
    root->setPosition(7, 9);
    GameReaderManager::fitToWindow(root, c.position, c.mode);
    EXPECT_FLOAT_EQ(root->scaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(root->scaleY(), c.scaleY);
    EXPECT_FLOAT_EQ(root->position().x, c.at.x);
    EXPECT_FLOAT_EQ(root->position().y, c.at.y);
}

// The side keywords work from the scaled size. In wideWidth the layout becomes 1280 x 960, so x =
// 1280 - 1280 = 0 and y = (720 - 960) / 2 = -120. In wideRightSmall it is 960 x 720, giving x =
// 1280 - 960 = 320. With the scale kept at 1, y = (720 - 768) / 2 = -24. The keywords center and
// bottom both give the middle of the window.
INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutFit,
    ::testing::Values(FitCase{"designCenter", {1024, 768}, "center", 4, 1, 1, {512, 384}},
                      FitCase{"designBottom", {1024, 768}, "bottom", 0, 1, 1, {512, 384}},
                      FitCase{"designRight", {1024, 768}, "right_center", 1, 1, 1, {0, 0}},
                      FitCase{"designLeft", {1024, 768}, "left_center", 2, 1, 1, {0, 0}},
                      FitCase{"retinaSmall", {2048, 1536}, "center", 0, 2, 2, {1024, 768}},
                      FitCase{"wideBig", {1280, 720}, "center", 1, 1.25f, 1.25f, {640, 360}},
                      FitCase{"wideStretched", {1280, 720}, "bottom", 4, 1.25f, 0.9375f, {640, 360}},
                      FitCase{"wideBottomSmall", {1280, 720}, "bottom", 0, 0.9375f, 0.9375f, {640, 360}},
                      FitCase{"wideWidth", {1280, 720}, "right_center", 2, 1.25f, 1.25f, {0, -120}},
                      FitCase{"wideHeight", {1280, 720}, "left_center", 3, 0.9375f, 0.9375f, {0, 0}},
                      FitCase{"wideRightSmall", {1280, 720}, "right_center", 0, 0.9375f, 0.9375f, {320, 0}},
                      FitCase{"bottomLeft", {1280, 720}, "bottom_left", 4, 1.25f, 0.9375f, {0, 0}},
                      FitCase{"unknownKeywordKeepsPosition", {1280, 720}, "middle", 0, 0.9375f, 0.9375f, {7, 9}},
                      FitCase{"unknownModeKeepsScale", {1280, 720}, "left_center", 9, 1, 1, {0, -24}}),
    [](const ::testing::TestParamInfo<FitCase>& c) { return std::string(c.param.name); });

TEST(LayoutFit, CenterAndBottomCentreTheAnchorOthersKeepIt) {
    HeadlessApp app({1024, 768});
    Node* root = Node::create();
    // This has to run before the bottom case, which changes the anchor of the same root;
    // afterwards an untouched anchor could no longer be shown.
    GameReaderManager::fitToWindow(root, "left_center", 0);
    EXPECT_EQ(root->anchorPoint(), (Vec2{0, 0}));
    GameReaderManager::fitToWindow(root, "bottom", 0);
    EXPECT_EQ(root->anchorPoint(), (Vec2{0.5f, 0.5f}));
}

// The child named plain is direct but no sprite, and deep is a sprite but one level too far down,
// so each null result has a single cause. A null parent gives null as well.
TEST(LayoutLookup, DirectChildrenOnlyAndSpritesOnly) {
    HeadlessApp app;
    Node* root = Node::create();
    Node* plain = Node::create();
    plain->setName("plain");
    Sprite* sprite = Sprite::create();
    sprite->setName("pic");
    Sprite* deep = Sprite::create();
    deep->setName("deep");
    root->addChild(plain);
    root->addChild(sprite);
    plain->addChild(deep);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(root, "plain"), plain);
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root, "pic"), sprite);
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root, "plain"), nullptr);
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root, "deep"), nullptr);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(nullptr, "plain"), nullptr);
}

} // namespace
