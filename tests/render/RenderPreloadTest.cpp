// Picture files read ahead of need: decoded off the frame, sent to the GPU
// a part a frame, found ready by the screen that shows them; a texture
// sent in parts draws as if sent whole.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/graphics/Premultiply.h"
#include "engine/render/GpuContext.h"
#include "engine/scene/Sprite.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kHalfGreen{0, 255, 0, 128};

class RenderPreload : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Rows of three colours, the middle ones half clear: each part sent
        // must land on its own rows, premultiplied.
        Image picture = solidImage(4, 6, kRed);
        for (int y = 2; y < 6; ++y) {
            for (int x = 0; x < 4; ++x) {
                const Rgba& c = y < 4 ? kHalfGreen : kBlue;
                for (int i = 0; i < 4; ++i) picture.pixel(x, y)[i] = static_cast<std::uint8_t>(c[i]);
            }
        }
        ASSERT_TRUE(writePng((folder_.path() / "rows.png").string(), picture));
        root_.emplace(folder_.path().string());
    }
    void TearDown() override {
        root_.reset();
        RenderTest::TearDown();
    }
    // The picture ten times its size at the window's bottom left.
    void show(Texture* texture) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setAnchorPoint({0, 0});
        s->setScale(10);
        scene_->addChild(s);
        drawFrame();
    }
    // Its three bands, bottom (the picture's last rows) to top, as drawn.
    void expectBands() {
        EXPECT_TRUE(near(windowPixel(20, 10), kBlue, 1));
        EXPECT_TRUE(near(windowPixel(20, 30), Rgba{0, 128, 0, 255}, 2)) << "green half over black";
        EXPECT_TRUE(near(windowPixel(20, 50), kRed, 1));
    }

    support::TempFolder folder_;
    std::optional<AssetRootScope> root_;
};

// Sent by the decoding thread on the window's loader context, or without
// one a part a frame: either way held before anyone asks, drawn as sent.
TEST_F(RenderPreload, APreloadedFileIsDecodedAndSentOffTheFrameAndTheCacheHandsItOutReady) {
    TextureCache& cache = TextureCache::shared();
    for (const bool loader : {true, false}) {
        SCOPED_TRACE(loader ? "the loader context" : "a part a frame");
        std::optional<WithoutGpuLoader> partsAFrame;
        if (!loader) partsAFrame.emplace();
        cache.preload({"rows.png"});
        // Frames go on while another thread decodes (at most 5 s of them).
        for (int frame = 0; frame < 5000 && cache.bytes() == 0; ++frame) {
            drawFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(cache.bytes(), 4u * 6 * 4) << "held once decoded and sent, before anyone asked";
        EXPECT_EQ(cache.pixelBytes(), 0u) << "its pixels went once the GPU had them";
        Texture* texture = cache.texture("rows.png");
        ASSERT_NE(texture, nullptr);
        show(texture);
        expectBands();
        scene_->removeAllChildren();
        cache.remove("rows.png");
    }
}

// What another thread makes on the loader context the window's context
// draws; with no loader, or one of another context, nothing runs.
TEST_F(RenderPreload, APageMadeOnTheLoaderContextByAnotherThreadDrawsInTheWindow) {
    auto pixels = readPngAsset("rows.png");
    ASSERT_TRUE(pixels);
    std::uint32_t name = 0;
    bool made = false;
    std::thread([&] { made = gpu::onLoader(gpu::generation(), [&] { name = Texture::makeGlTextureOf(*pixels); }); })
        .join();
    ASSERT_TRUE(made);
    ASSERT_NE(name, 0u);
    Ptr<Texture> adopted = Texture::adoptFromGpu("rows.png", 4, 6, name);
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->pixelBytes(), 0u);
    show(adopted.get());
    expectBands();

    EXPECT_FALSE(gpu::onLoader(gpu::generation() + 1, [] { ADD_FAILURE() << "ran for another context"; }));
    const WithoutGpuLoader none;
    EXPECT_FALSE(gpu::onLoader(gpu::generation(), [] { ADD_FAILURE() << "ran without a loader"; }));
}

// As the browser's decoder fills one (engine/platform/web/): made empty and
// bound, its rows sent by other means, premultiplied; past the GPU's limit, none.
TEST_F(RenderPreload, ATextureFilledOnTheGpuByOtherMeansDrawsWhatWasSent) {
    auto pixels = readPngAsset("rows.png");
    ASSERT_TRUE(pixels);
    premultiply(pixels->rgba.data(), pixels->rgba.data(), pixels->rgba.size() / 4);
    Ptr<Texture> filled = Texture::createFilledOnGpu("rows.png", 4, 6);
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->pixelBytes(), 0u);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 3, GL_RGBA, GL_UNSIGNED_BYTE, pixels->rgba.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 3, 4, 3, GL_RGBA, GL_UNSIGNED_BYTE, pixels->rgba.data() + 3 * 4 * 4);
    show(filled.get());
    expectBands();

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    EXPECT_FALSE(Texture::createFilledOnGpu("rows.png", largest + 1, 1));
}

TEST_F(RenderPreload, AFileAskedForWhileUnderWayIsWaitedForAndOneThatDoesNotDecodeLoadsTheUsualWay) {
    TextureCache& cache = TextureCache::shared();
    cache.preload({"rows.png"});
    Texture* texture = cache.texture("rows.png"); // at once, in the same frame
    ASSERT_NE(texture, nullptr);
    show(texture);
    expectBands();

    std::ofstream(folder_.path() / "broken.png") << "not a picture";
    cache.preload({"broken.png", "missing.png"});
    for (int frame = 0; frame < 5; ++frame) drawFrame();
    LogCapture log;
    EXPECT_EQ(cache.texture("broken.png"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u) << "the usual load says what is wrong, once";
    EXPECT_NE(log.lines[0].find("broken.png"), std::string::npos) << log.lines[0];
}

TEST_F(RenderPreload, ATextureSentARowAtATimeIsCompleteAtItsLastRowAndADrawInBetweenSendsTheRest) {
    Ptr<Texture> parts = Texture::createFromFile("rows.png");
    ASSERT_TRUE(parts);
    int calls = 1;
    while (!parts->prepareSome(4 * 4)) ++calls;
    EXPECT_EQ(calls, 1 + 6) << "the GPU's room, then one row a call";
    show(parts.get());
    expectBands();

    scene_->removeAllChildren();
    Ptr<Texture> half = Texture::createFromFile("rows.png");
    EXPECT_FALSE(half->prepareSome(2 * 4 * 4)) << "the room";
    EXPECT_FALSE(half->prepareSome(2 * 4 * 4)) << "two rows of six";
    show(half.get());
    expectBands();
    EXPECT_TRUE(half->prepareSome(4));
    EXPECT_EQ(half->pixelBytes(), 0u);
}

} // namespace
} // namespace engine::test
