// The game's view in windows and screens of every shape: its size and place,
// and a screen that runs through a resize, drawn fitted and touched where
// it is drawn.

#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/core/View.h"
#include "engine/input/InputDispatcher.h"

namespace engine::test {
namespace {

constexpr ViewShapes kGameShapes{4.0f / 3.0f, 16.0f / 9.0f};

struct ViewCase {
    const char* name;
    Size surface;
    Rect view;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class ViewShape : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewShape, IsTheLargestAllowedShapeThatFitsCentred) {
    const ViewCase& c = GetParam();
    const Rect view = viewIn(c.surface, kGameShapes);
    EXPECT_EQ(view, c.view);
    const float aspect = view.size.width / view.size.height;
    EXPECT_GE(aspect, 4.0f / 3.0f - 0.005f);
    EXPECT_LE(aspect, 16.0f / 9.0f + 0.005f);
    // Bars only on one axis, the same on both sides to a pixel.
    const float sideBars = c.surface.width - view.maxX() - view.minX();
    const float topBars = c.surface.height - view.maxY() - view.minY();
    EXPECT_TRUE(view.minX() == 0 || view.minY() == 0);
    EXPECT_LE(std::abs(sideBars), 1);
    EXPECT_LE(std::abs(topBars), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, ViewShape,
    ::testing::Values(ViewCase{"design1024x768", {1024, 768}, {0, 0, 1024, 768}},
                      ViewCase{"laptop1366x700", {1366, 700}, {61, 0, 1244, 700}},
                      ViewCase{"wide1280x800", {1280, 800}, {0, 0, 1280, 800}},
                      ViewCase{"hd1920x1080", {1920, 1080}, {0, 0, 1920, 1080}},
                      ViewCase{"phone844x390", {844, 390}, {75, 0, 693, 390}},
                      ViewCase{"phone2532x1170", {2532, 1170}, {226, 0, 2080, 1170}},
                      ViewCase{"portrait390x844", {390, 844}, {0, 275, 390, 293}},
                      ViewCase{"old800x600", {800, 600}, {0, 0, 800, 600}},
                      ViewCase{"tablet2732x2048", {2732, 2048}, {0, 0, 2732, 2048}}),
    [](const ::testing::TestParamInfo<ViewCase>& c) { return std::string(c.param.name); });

TEST(ViewShapes, AnyShapeIsTheWholeSurfaceUnlessLimited) {
    EXPECT_EQ(viewIn({390, 844}), (Rect{0, 0, 390, 844}));
    EXPECT_EQ(viewIn({0, 0}, kGameShapes), (Rect{0, 0, 0, 0}));
}

TEST(ViewFit, ScalesUniformlyAndCentres) {
    EXPECT_EQ(fitInto({1024, 768}, {1024, 768}).apply(Vec2{100, 50}), (Vec2{100, 50}));
    // A 4:3 screen in a 16:9 view: by the height, with bars at the sides.
    const Affine a = fitInto({1024, 768}, {1244, 700});
    const float s = 700.0f / 768.0f;
    EXPECT_FLOAT_EQ(a.apply(Vec2{0, 0}).x, (1244 - 1024 * s) / 2);
    EXPECT_FLOAT_EQ(a.apply(Vec2{0, 0}).y, 0);
    EXPECT_FLOAT_EQ(a.apply(Vec2{1024, 768}).y, 700);
    EXPECT_FLOAT_EQ(a.a, a.d);
}

// The running screen was built for 1024 x 768; the window becomes 1366 x 700.
class ResizedStage : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Stage::shared().setViewShapes(kGameShapes);
        auto* l = TouchListener::create();
        l->onBegan = [this](Touch* t) {
            seen_ = t->location();
            return true;
        };
        InputDispatcher::shared().addListener(l, scene_);
        Stage::shared().setSurfaceSize({1366, 700});
    }
    Vec2 seen_{-1, -1};
};

TEST_F(ResizedStage, TheRunningScreenKeepsItsSizeAndIsFittedIntoTheNewView) {
    EXPECT_EQ(Stage::shared().windowSize(), (Size{1244, 700}));
    EXPECT_EQ(Stage::shared().viewRect().origin, (Vec2{61, 0}));
    EXPECT_EQ(scene_->contentSize(), (Size{1024, 768}));
    const Affine toView = Stage::shared().sceneToView();
    EXPECT_FLOAT_EQ(toView.a, 700.0f / 768.0f);
    EXPECT_FLOAT_EQ(toView.d, 700.0f / 768.0f);
}

TEST_F(ResizedStage, ATouchLandsOnWhatIsDrawnThere) {
    // The middle of the view is the middle of the screen; its top right
    // corner is the screen's top right, drawn 1024 x 700/768 = 933 wide.
    app_->touchDown({622, 350});
    app_->step();
    EXPECT_NEAR(seen_.x, 512, 0.01);
    EXPECT_NEAR(seen_.y, 384, 0.01);
    app_->touchUp({622, 350});
    const float right = 622 + 1024 * (700.0f / 768.0f) / 2;
    app_->touchDown({right, 700});
    app_->step();
    EXPECT_NEAR(seen_.x, 1024, 0.01);
    EXPECT_NEAR(seen_.y, 768, 0.01);
}

TEST_F(ResizedStage, TheNextScreenIsLaidOutForTheNewView) {
    Scene* next = Scene::create();
    EXPECT_EQ(next->contentSize(), (Size{1244, 700}));
    Stage::shared().replaceScene(next);
    app_->step();
    EXPECT_EQ(Stage::shared().sceneToView().apply(Vec2{10, 20}), (Vec2{10, 20}));
}

} // namespace
} // namespace engine::test
