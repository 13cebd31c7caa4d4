// The view drawn on a surface of another shape: the bars tiled with the bar
// picture around it, never black, and a screen running through a resize
// drawn whole and undistorted inside the new view.

#include "RenderFixture.h"
#include "engine/core/View.h"

namespace engine::test {
namespace {

class RenderView : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = openOffscreenWindow(200, 100);
        ASSERT_NE(window_, nullptr);
        app_ = std::make_unique<HeadlessApp>(Size{200, 100});
        Stage::shared().setViewShapes({4.0f / 3.0f, 16.0f / 9.0f});
        Pictures::shared().add("bars.png", Texture::create(solidImage(8, 8, {255, 0, 0, 255})));
        Stage::shared().setBarPicture("bars.png");
        renderer_ = std::make_unique<Renderer>();
        renderer_->attachTo(app_->stage());
        Scene* scene = Scene::create(); // built for the 178 x 100 view
        scene->addChild(ColorLayer::create({0, 255, 0, 255}));
        // Something kept beyond the screen's top edge (a room's other page).
        auto* beyond = ColorLayer::create({0, 0, 255, 255}, {178, 40});
        beyond->setPosition(0, 100);
        scene->addChild(beyond);
        Stage::shared().runScene(scene);
        app_->step();
    }
    void TearDown() override {
        app_.reset();
        renderer_.reset();
        window_.reset();
        Pictures::shared().clear();
    }
    std::unique_ptr<Window> window_;
    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(RenderView, BarsAroundTheViewShowTheBarPicture) {
    EXPECT_EQ(Stage::shared().viewRect(), (Rect{11, 0, 178, 100}));
    EXPECT_TRUE(near(windowPixel(5, 50), {255, 0, 0, 255}, 1)) << "left bar";
    EXPECT_TRUE(near(windowPixel(12, 50), {0, 255, 0, 255}, 1)) << "the view's first column";
    EXPECT_TRUE(near(windowPixel(188, 50), {0, 255, 0, 255}, 1)) << "the view's last column";
    EXPECT_TRUE(near(windowPixel(195, 50), {255, 0, 0, 255}, 1)) << "right bar";
}

TEST_F(RenderView, AScreenRunningThroughAResizeIsDrawnWholeInTheNewView) {
    // Now 100 x 100 of the surface: a 100 x 75 view at y 12; the 178 x 100
    // screen in it at 100 / 178, 56 high, centred: y 21 to 77.
    Stage::shared().setSurfaceSize({100, 100});
    app_->step();
    EXPECT_TRUE(near(windowPixel(50, 50), {0, 255, 0, 255}, 1));
    EXPECT_TRUE(near(windowPixel(1, 23), {0, 255, 0, 255}, 1)) << "the screen's whole width shows";
    EXPECT_TRUE(near(windowPixel(98, 75), {0, 255, 0, 255}, 1));
    for (int y : {5, 16, 82, 95}) {
        EXPECT_TRUE(near(windowPixel(50, y), {255, 0, 0, 255}, 1))
            << "bars, not black nor what lies beyond the screen, at y " << y;
    }
}

} // namespace
} // namespace engine::test
