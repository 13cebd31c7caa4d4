// The grey look of the shop's goods, built from the shader files of the
// built asset root and drawn through a real GL ES 2.0 context.

#include "tests/render/RenderFixture.h"

#include "assets/shaders/names.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

// The asset root is shared by the whole process, so the fixture remembers the old one and puts it
// back for the tests that follow.
class RenderAssetShaders : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        previous_ = assetRoot();
        setAssetRoot(WP_BUILT_ASSETS);
    }
    void TearDown() override {
        setAssetRoot(previous_);
        RenderTest::TearDown();
    }
    std::string previous_;
};

TEST_F(RenderAssetShaders, GreyProgramDrawsColoursAsVisibleGreys) {
    // Capturing starts before the program is built, so messages from loading and compiling the
    // shaders count as well as those from drawing.
    LogCapture logs;
    ShaderProgram* grey = ShaderProgram::createWithFiles(assets::kGreyVertexShader, assets::kGreyFragmentShader);
    ASSERT_NE(grey, nullptr);
    const Rgba colours[] = {{255, 0, 0, 255}, {40, 200, 90, 255}};
    for (int i = 0; i < 2; ++i) {
        auto* sprite = Sprite::createWithTexture(Texture::create(solidImage(20, 20, colours[i])));
        // Positions 25 and 75 are further apart than the 20 pixel width, so the sprites cannot
        // overlap; the same formula picks the pixels read back.
        sprite->setPosition(25 + 50 * i, 50);
        sprite->setProgram(grey);
        scene_->addChild(sprite);
    }
    drawFrame();
    // The message after << is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
    for (int i = 0; i < 2; ++i) {
        const Rgba got = windowPixel(25 + 50 * i, 50);
        EXPECT_EQ(got[0], got[1]);
        EXPECT_EQ(got[1], got[2]);
        EXPECT_EQ(got[3], 255);
        EXPECT_GT(got[0], 40) << "a dark colour stays visible as a grey";
    }
}

} // namespace
} // namespace engine::test
