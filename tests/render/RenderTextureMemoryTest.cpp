// Texture memory: a picture file's texture lets its pixels go once the GPU
// has them and reads them again for a new context; a texture changed at run
// time keeps its own, and a change of some rows sends those rows alone.

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kTeal{0, 128, 128, 255};

class RenderTextureMemory : public RenderTest {
protected:
    // A sprite of `texture` drawn nine times its size with its bottom-left
    // corner at (0, 0), so that window pixels sample texel centres.
    Sprite* showLarge(Texture* texture) {
        auto* s = Sprite::createWithTexture(texture);
        s->setAnchorPoint({0, 0});
        s->setScale(9);
        scene_->addChild(s);
        return s;
    }
    // The colour drawn for the texture's row counted from the top, of a 10-row texture shown by showLarge.
    Rgba row(int fromTop) { return windowPixel(4, (9 - fromTop) * 9 + 4); }

    // A new window and renderer: a new GL context, in which every GL object is made again.
    void newContext() {
        renderer_.reset();
        window_.reset();
        window_ = openOffscreenWindow(kWidth, kHeight);
        ASSERT_NE(window_, nullptr);
        renderer_ = std::make_unique<Renderer>();
        renderer_->attachTo(app_->stage());
    }
};

TEST_F(RenderTextureMemory, AFilesPixelsGoOnceOnTheGpuAndComeBackForANewContext) {
    support::TempFolder folder;
    ASSERT_TRUE(writePng((folder.path() / "teal.png").string(), solidImage(10, 10, kTeal)));
    AssetRootScope root(folder.path().string());
    Texture* teal = TextureCache::shared().texture("teal.png");
    ASSERT_NE(teal, nullptr);
    EXPECT_EQ(teal->pixelBytes(), 0u) << "loaded with a context current: on the GPU at once";
    EXPECT_EQ(TextureCache::shared().bytes(), 10u * 10u * 4u);
    EXPECT_EQ(TextureCache::shared().pixelBytes(), 0u);
    showLarge(teal);
    drawFrame();
    EXPECT_TRUE(near(row(5), kTeal, 1));

    newContext();
    drawFrame();
    EXPECT_TRUE(near(row(5), kTeal, 1)) << "read again from its file";
    EXPECT_EQ(teal->pixelBytes(), 0u);
}

TEST_F(RenderTextureMemory, ChangedRowsShowAtTheNextFrameAndTheOthersStay) {
    auto* surface = Texture::create(solidImage(10, 10, kWhite));
    showLarge(surface);
    drawFrame();
    const Image black = solidImage(10, 10, kBlack);
    surface->updateRows(black.rgba, 3, 2);
    drawFrame();
    for (int r = 0; r < 10; ++r) {
        EXPECT_TRUE(near(row(r), r == 3 || r == 4 ? kBlack : kWhite, 1)) << "row " << r;
    }
    EXPECT_EQ(surface->image().pixel(0, 4)[0], 0) << "the texture keeps its changed pixels";
    EXPECT_EQ(surface->image().pixel(0, 5)[0], 255);

    // Changes between two draws go out together; rows outside the picture are left out.
    surface->updateRows(black.rgba, -5, 6);
    surface->updateRows(black.rgba, 9, 4);
    drawFrame();
    for (int r = 0; r < 10; ++r) {
        EXPECT_TRUE(near(row(r), r == 0 || r == 3 || r == 4 || r == 9 ? kBlack : kWhite, 1)) << "row " << r;
    }

    LogCapture logs;
    surface->updateRows(solidImage(5, 5, kWhite).rgba, 0, 5);
    drawFrame();
    EXPECT_TRUE(near(row(0), kBlack, 1)) << "a buffer of the wrong size is refused";
    EXPECT_EQ(logs.lines.size(), 1u);

    newContext();
    drawFrame();
    EXPECT_TRUE(near(row(9), kBlack, 1)) << "a new context is given the changed pixels";
    EXPECT_TRUE(near(row(8), kWhite, 1));
}

} // namespace
} // namespace engine::test
