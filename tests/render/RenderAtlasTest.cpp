// Pictures on atlas pages: a picture the index lists is drawn from its page,
// pictures of one page batch into one draw call, and a picture no atlas
// holds, or whose page cannot be had, still comes from its own file.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/Sprite.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kYellow{255, 255, 0, 255};

// A 4 x 4 page: "a.png" red and "b.png" green side by side in the top two
// rows, "c.png" blue across the bottom two.
Image page() {
    Image image = solidImage(4, 4, kBlue);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = x < 2 ? 255 : 0;
            p[1] = x < 2 ? 0 : 255;
            p[2] = 0;
        }
    }
    return image;
}

constexpr const char* kIndex = "witchparty-atlas 1\n"
                               "page atlas-test-1.png 4 4\n"
                               "a.png 0 0 2 2\n"
                               "b.png 2 0 2 2\n"
                               "c.png 0 2 4 2\n";

class RenderAtlas : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(writePng((dir() / "atlas-test-1.png").string(), page()));
        writeIndex(kIndex);
        // Loose files: "a.png" in another colour than on its page, and
        // "d.png", which no atlas holds.
        ASSERT_TRUE(writePng((dir() / "a.png").string(), solidImage(2, 2, kWhite)));
        ASSERT_TRUE(writePng((dir() / "d.png").string(), solidImage(2, 2, kYellow)));
    }
    const fs::path& dir() const { return folder_.path(); }
    void writeIndex(const std::string& text) { std::ofstream(dir() / "pictures.atlas") << text; }

    // The pictures drawn ten times their size, side by side along the bottom.
    void show(std::initializer_list<const char*> pictures) {
        float x = 15;
        for (const char* name : pictures) {
            Sprite* s = Sprite::create(name);
            s->setScale(10);
            s->setPosition(x, 15);
            scene_->addChild(s);
            x += 25;
        }
        drawFrame();
    }
    Rgba shown(int slot) { return windowPixel(15 + 25 * slot, 15); }

    support::TempFolder folder_;
};

TEST_F(RenderAtlas, PicturesComeFromTheirPageInOneDrawCall) {
    AssetRootScope root(dir().string());
    show({"a.png", "b.png", "c.png"});
    EXPECT_TRUE(near(shown(0), kRed, 1)) << "the page wins over a loose file of the same name";
    EXPECT_TRUE(near(shown(1), kGreen, 1));
    EXPECT_TRUE(near(shown(2), kBlue, 1));
    EXPECT_EQ(renderer_->lastFrame().drawCalls, 1u);
    const auto c = Pictures::shared().find("c.png");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->rect, (Rect{0, 0, 4, 2})) << "rectangles count from the page's bottom left";
    EXPECT_EQ(Pictures::shared().pageOf("c.png"), "atlas-test-1.png");
}

TEST_F(RenderAtlas, APictureNoAtlasHoldsLoadsFromItsFile) {
    AssetRootScope root(dir().string());
    show({"a.png", "d.png"});
    EXPECT_TRUE(near(shown(1), kYellow, 1));
    EXPECT_EQ(Pictures::shared().pageOf("d.png"), "");
    EXPECT_EQ(renderer_->lastFrame().drawCalls, 2u);
}

TEST_F(RenderAtlas, APreloadedSequenceIsOnTheGpuBeforeItsFirstFrameShows) {
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(writePng((dir() / ("f" + std::to_string(i) + ".png")).string(), solidImage(2, 2, kYellow)));
    }
    AssetRootScope root(dir().string());
    EXPECT_TRUE(Pictures::shared().preloadSequence("f%d.png", 1, 3));
    for (int i = 1; i <= 3; ++i) fs::remove(dir() / ("f" + std::to_string(i) + ".png"));
    const auto f2 = Pictures::shared().find("f2.png");
    ASSERT_TRUE(f2.has_value()) << "no file is read when a frame first shows";
    EXPECT_EQ(f2->texture->pixelBytes(), 0u) << "already on the GPU";
    LogCapture logs;
    EXPECT_FALSE(Pictures::shared().preloadSequence("f%d.png", 3, 4));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("f4.png"), std::string::npos) << logs.lines[0];
}

struct BadAtlas {
    const char* what;
    const char* index;      // null: the good one
    bool removePage;
    bool wrongPageSize;
    const char* logged;     // part of a line expected
    std::size_t lines;      // with the one of the missing "b.png"
};

class RenderBadAtlas : public RenderAtlas, public ::testing::WithParamInterface<BadAtlas> {};

TEST_P(RenderBadAtlas, ItsPicturesLoadFromTheirFilesAfterOneLine) {
    const BadAtlas& bad = GetParam();
    if (bad.index) writeIndex(bad.index);
    if (bad.removePage) fs::remove(dir() / "atlas-test-1.png");
    if (bad.wrongPageSize) {
        ASSERT_TRUE(writePng((dir() / "atlas-test-1.png").string(), solidImage(8, 4, kBlue)));
    }
    LogCapture logs;
    AssetRootScope root(dir().string());
    show({"a.png", "d.png"});
    EXPECT_TRUE(near(shown(0), kWhite, 1));
    EXPECT_TRUE(near(shown(1), kYellow, 1));
    std::string all;
    for (const auto& line : logs.lines) all += line + "\n";
    EXPECT_NE(all.find(bad.logged), std::string::npos) << all;
    // The page's failure is told once, not once per picture.
    EXPECT_EQ(Pictures::shared().find("b.png").has_value(), false);
    EXPECT_EQ(logs.lines.size(), bad.lines) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RenderBadAtlas,
    ::testing::Values(
        BadAtlas{"missing page", nullptr, true, false, "atlas-test-1.png\": cannot open", 2},
        BadAtlas{"page of another size", nullptr, false, true, "8x4 pixels, but the index says 4x4", 2},
        BadAtlas{"faulty index", "witchparty-atlas 1\nb.png 0 0 2 2\n", false, false,
                 "pictures.atlas\": line 2: a picture before the first page", 2}),
    [](const ::testing::TestParamInfo<BadAtlas>& c) {
        std::string n = c.param.what;
        for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

} // namespace
} // namespace engine::test
