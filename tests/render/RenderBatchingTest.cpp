// Consecutive sprites with the same texture and program go out in one draw
// call; a change of texture, program or clipping starts a new one.

#include "tests/render/RenderFixture.h"

#include "engine/render/ShaderProgram.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

struct Run {
    const char* what;
    // One letter per quad, in drawing order: A or B picks the texture, a
    // lower-case letter gives the sprite its own program, '+' is an additive
    // quad of texture A, '|' puts what follows inside a clipping node, '0'
    // inside one that is clipped away entirely (it is out of view); 'x' is a
    // sprite of texture B wholly outside the window.
    const char* sprites;
    unsigned drawCalls;
};

void PrintTo(const Run& r, std::ostream* os) { *os << r.what; }

class RenderBatching : public RenderTest, public ::testing::WithParamInterface<Run> {};

TEST_P(RenderBatching, CountsOneDrawCallPerRunOfEqualState) {
    Texture* textures[2] = {Texture::create(solidImage(4, 4, {255, 255, 255, 255})),
                            Texture::create(solidImage(4, 4, {0, 0, 0, 255}))};
    ShaderProgram* own = ShaderProgram::createWithSources(
        "attribute vec4 a_position; void main() { gl_Position = a_position; }",
        "void main() { gl_FragColor = vec4(1.0); }", "plain white");
    ASSERT_NE(own, nullptr);
    Node* parent = scene_;
    for (const char* c = GetParam().sprites; *c; ++c) {
        if (*c == '|' || *c == '0') {
            Node* clip = ClippingRectNode::create(*c == '0' ? Rect{200, 200, 50, 50} : Rect{0, 0, 50, 50});
            parent->addChild(clip);
            parent = clip;
            continue;
        }
        if (*c == '+') {
            parent->addChild(BlendedQuad::create(textures[0], BlendMode::Additive));
            continue;
        }
        if (*c == 'x') {
            auto* outside = Sprite::createWithTexture(textures[1]);
            outside->setPosition(-50, 10);
            parent->addChild(outside);
            continue;
        }
        const bool lower = *c >= 'a';
        auto* sprite = Sprite::createWithTexture(textures[(lower ? *c - 'a' : *c - 'A')]);
        sprite->setPosition(10, 10);
        if (lower) sprite->setProgram(own);
        parent->addChild(sprite);
    }
    drawFrame();
    EXPECT_EQ(renderer_->lastFrame().drawCalls, GetParam().drawCalls);
}

INSTANTIATE_TEST_SUITE_P(RenderRuns, RenderBatching,
                         ::testing::Values(Run{"one texture", "AAAAA", 1}, Run{"alternating", "ABAB", 4},
                                           Run{"two runs", "AABB", 2}, Run{"own program in between", "AAaAA", 3},
                                           Run{"same program twice", "aa", 1}, Run{"clipping ends a run", "AA|AA", 2},
                                           Run{"blend mode ends a run", "AA++A", 3},
                                           Run{"out of view", "AA0BB", 1},
                                           Run{"outside the window", "AAxAA", 1},
                                           Run{"empty scene", "", 0}));

TEST_F(RenderTest, RenderDrawsTenThousandSpritesOfOneTextureInOneCall) {
    Texture* texture = Texture::create(solidImage(2, 2, {255, 255, 255, 255}));
    for (int i = 0; i < 10000; ++i) {
        auto* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(i % 100), static_cast<float>(i / 100));
        scene_->addChild(sprite);
    }
    drawFrame();
    EXPECT_EQ(renderer_->lastFrame().drawCalls, 1u);
    EXPECT_EQ(renderer_->lastFrame().quads, 10000u);
}

TEST_F(RenderTest, RenderLeavesOutQuadsWhollyOutsideTheWindowOrTheClip) {
    Texture* texture = Texture::create(solidImage(10, 10, {255, 255, 255, 255}));
    auto add = [&](Node* parent, float x, float y, float rotation = 0) {
        auto* s = Sprite::createWithTexture(texture);
        s->setPosition(x, y);
        s->setRotation(rotation);
        parent->addChild(s);
    };
    add(scene_, 50, 50);             // inside
    add(scene_, -3, 50);             // across the left edge: drawn
    add(scene_, 50, 103, 45);        // turned, its corner reaching in over the top edge: drawn
    add(scene_, -6, 50);             // wholly left of the window
    add(scene_, 106, 50);            // right
    add(scene_, 50, 108, 45);        // above, turned
    add(scene_, 50, -6);             // below
    Node* clip = ClippingRectNode::create(Rect{0, 0, 30, 30});
    scene_->addChild(clip);
    add(clip, 20, 20);               // inside the clip
    add(clip, 60, 20);               // in the window, outside the clip
    drawFrame();
    EXPECT_EQ(renderer_->lastFrame().quads, 4u);
}

} // namespace
} // namespace engine::test
