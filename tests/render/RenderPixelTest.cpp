// A known scene drawn offscreen has the expected colours at known points.
// Tolerance: exact colours (solid fills, opaque texels sampled at their
// centres) are allowed 1 step per channel for driver rounding; blended
// colours (half opacity) 2 steps, since premultiplying and blending each
// round once.

#include "tests/render/RenderFixture.h"

#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

constexpr int kExact = 1;
constexpr int kBlended = 2;

// 20 x 20 pixels: left half green, right half blue; top row first.
Texture* twoColourTexture() {
    Image image = solidImage(20, 20, {0, 255, 0, 255});
    for (int y = 0; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = 0;
            p[1] = 0;
            p[2] = 255;
        }
    }
    return Texture::create(std::move(image), "two colours");
}

class RenderPixel : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        scene_->addChild(ColorLayer::create({255, 0, 0, 255}));

        Texture* texture = twoColourTexture();
        auto* plain = Sprite::createWithTexture(texture);
        plain->setPosition(30, 30); // covers 20..40
        scene_->addChild(plain);
        auto* flipped = Sprite::createWithTexture(texture);
        flipped->setPosition(30, 70);
        flipped->setFlippedX(true);
        scene_->addChild(flipped);

        // A white square at half opacity through its parent (opacity cascades),
        // and a yellow-tinted one beside it.
        auto* faded = Node::create();
        faded->setOpacity(128);
        auto* white = Sprite::createWithTexture(Texture::create(solidImage(10, 10, {255, 255, 255, 255})));
        white->setPosition(75, 25);
        faded->addChild(white);
        scene_->addChild(faded);
        auto* tinted = Sprite::createWithTexture(white->texture());
        tinted->setPosition(75, 10);
        tinted->setColor({255, 255, 0});
        scene_->addChild(tinted);

        // Nested clipping: the outer region (60..80)^2 shows a blue layer;
        // the inner region x 70..100, y 50..80 shows a green one, cut to
        // their intersection x 70..80, y 60..80.
        auto* outer = ClippingRectNode::create({60, 60, 20, 20});
        auto* blue = ColorLayer::create({0, 0, 255, 255}, {40, 40});
        blue->setPosition(50, 50);
        outer->addChild(blue);
        auto* inner = ClippingRectNode::create({70, 50, 30, 30});
        auto* green = ColorLayer::create({0, 255, 0, 255}, {40, 40});
        green->setPosition(50, 50);
        inner->addChild(green);
        outer->addChild(inner);
        scene_->addChild(outer);

        // Green light added at half strength over the red ground.
        auto* glow = BlendedQuad::create(white->texture(), BlendMode::Additive);
        glow->setColor({0, 255, 0});
        glow->setOpacity(128);
        glow->setPosition(5, 70); // covers 5..15, 70..80
        scene_->addChild(glow);

        // Invisible nodes draw nothing, children included.
        auto* hidden = ColorLayer::create({255, 255, 255, 255}, {10, 10});
        hidden->setPosition(0, 90);
        hidden->setVisible(false);
        scene_->addChild(hidden);

        drawFrame();
    }
};

struct Probe {
    const char* what;
    int x, y;
    Rgba expected;
    int tolerance;
};

void PrintTo(const Probe& p, std::ostream* os) { *os << p.what; }

class RenderPixelProbe : public RenderPixel, public ::testing::WithParamInterface<Probe> {};

TEST_P(RenderPixelProbe, HasTheExpectedColour) {
    const Probe& p = GetParam();
    EXPECT_TRUE(near(windowPixel(p.x, p.y), p.expected, p.tolerance)) << p.what;
}

INSTANTIATE_TEST_SUITE_P(
    RenderKnownScene, RenderPixelProbe,
    ::testing::Values(Probe{"background colour layer", 5, 5, {255, 0, 0, 255}, kExact},
                      Probe{"sprite, left half of its texture", 25, 30, {0, 255, 0, 255}, kExact},
                      Probe{"sprite, right half of its texture", 35, 30, {0, 0, 255, 255}, kExact},
                      Probe{"flipped sprite, left half", 25, 70, {0, 0, 255, 255}, kExact},
                      Probe{"flipped sprite, right half", 35, 70, {0, 255, 0, 255}, kExact},
                      Probe{"white at half opacity over red", 75, 25, {255, 128, 128, 255}, kBlended},
                      Probe{"white tinted yellow", 75, 10, {255, 255, 0, 255}, kExact},
                      Probe{"green added at half strength to red", 10, 75, {255, 128, 0, 255}, kBlended},
                      Probe{"outer clip shows its child", 65, 65, {0, 0, 255, 255}, kExact},
                      Probe{"outside the outer clip", 55, 55, {255, 0, 0, 255}, kExact},
                      Probe{"inside both clips", 75, 75, {0, 255, 0, 255}, kExact},
                      Probe{"inner clip cut by the outer one", 85, 75, {255, 0, 0, 255}, kExact},
                      Probe{"inner clip, below the outer one", 75, 55, {255, 0, 0, 255}, kExact},
                      Probe{"hidden layer", 5, 95, {255, 0, 0, 255}, kExact}));

TEST_F(RenderPixel, ReuploadedPixelsShowAtTheNextFrame) {
    // A paint surface changes its pixels and shows them at the next frame.
    auto* surface = Sprite::createWithTexture(Texture::create(solidImage(10, 10, {255, 255, 255, 255})));
    surface->setPosition(5, 50);
    scene_->addChild(surface);
    drawFrame();
    ASSERT_TRUE(near(windowPixel(5, 50), {255, 255, 255, 255}, kExact));

    Image black = solidImage(10, 10, {0, 0, 0, 255});
    surface->texture()->updatePixels(black.rgba);
    drawFrame();
    EXPECT_TRUE(near(windowPixel(5, 50), {0, 0, 0, 255}, kExact));

    LogCapture logs;
    surface->texture()->updatePixels(solidImage(5, 5, {255, 255, 255, 255}).rgba);
    drawFrame();
    EXPECT_TRUE(near(windowPixel(5, 50), {0, 0, 0, 255}, kExact)) << "a buffer of the wrong size is refused";
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(RenderPixel, TextureLargerThanTheGpuHoldsIsLeftOutWithOneLine) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    auto* huge = Sprite::createWithTexture(Texture::create(largest + 1, 1, "huge"));
    huge->setPosition(50, 50);
    huge->setColor({0, 0, 0});
    scene_->addChild(huge);
    LogCapture logs;
    drawFrame();
    drawFrame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(near(windowPixel(50, 50), {255, 0, 0, 255}, kExact)) << "the red ground shows";
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("huge"), std::string::npos) << logs.lines[0];
}

} // namespace
} // namespace engine::test
