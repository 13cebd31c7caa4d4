// Texture memory over a session: at a change of scene the textures nothing
// alive uses any more are let go beyond the kept budget (none, unless a
// test gives one); what a screen preloaded stays while that screen runs,
// what is kept stays for the run; a picture let go comes back from its page
// or its file when it is shown again.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// "a.png" and "b.png" share a 4 x 2 page; "c.png", "d.png" and "e.png" are
// loose files. Their sizes differ, so the texture memory held tells which
// are loaded.
constexpr std::size_t kPage = 4 * 2 * 4, kC = 2 * 2 * 4, kD = 3 * 3 * 4, kE = 5 * 5 * 4;

class RenderTextureRelease : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Image page = solidImage(4, 2, kRed);
        for (int y = 0; y < 2; ++y) {
            for (int x = 2; x < 4; ++x) page.pixel(x, y)[0] = 0, page.pixel(x, y)[1] = 255;
        }
        ASSERT_TRUE(writePng(file("atlas-test-1.png"), page));
        std::ofstream(file("pictures.atlas")) << "witchparty-atlas 1\npage atlas-test-1.png 4 2\n"
                                                 "a.png 0 0 2 2\nb.png 2 0 2 2\n";
        ASSERT_TRUE(writePng(file("c.png"), solidImage(2, 2, kBlue)));
        ASSERT_TRUE(writePng(file("d.png"), solidImage(3, 3, kBlue)));
        ASSERT_TRUE(writePng(file("e.png"), solidImage(5, 5, kBlue)));
        root_.emplace(folder_.path().string());
        TextureCache::shared().setKeptBudget(0);
        drawFrame(); // the fixture's empty scene takes over
    }
    void TearDown() override {
        TextureCache::shared().setKeptBudget(TextureCache::kDefaultKeptBudget);
        root_.reset();
        RenderTest::TearDown();
    }
    std::string file(const char* name) const { return (folder_.path() / name).string(); }

    // A new scene showing the pictures side by side, ten times their size.
    // `build` runs while it is being built, with the old scene still running.
    static Scene* next(std::initializer_list<const char*> pictures, const std::function<void()>& build = {}) {
        Scene* scene = Scene::create();
        float x = 15;
        for (const char* name : pictures) {
            Sprite* s = Sprite::create(name);
            s->setScale(10);
            s->setPosition(x, 15);
            scene->addChild(s);
            x += 30;
        }
        if (build) build();
        return scene;
    }
    // The scene takes over, and some frames run.
    void change(Scene* scene) {
        app_->stage().replaceScene(scene);
        for (int i = 0; i < 10; ++i) drawFrame();
    }
    static std::size_t held() { return TextureCache::shared().bytes(); }

    support::TempFolder folder_;
    std::optional<AssetRootScope> root_;
};

TEST_F(RenderTextureRelease, LetsGoAtAChangeWhatOnlyTheOldSceneShowedAndShowsItAgainWhenAskedFor) {
    LogCapture log;
    change(next({"a.png", "c.png"}));
    EXPECT_EQ(held(), kPage + kC);
    change(next({"d.png"}));
    EXPECT_EQ(held(), kD) << "the page and c.png went with the scene that showed them";
    change(next({"b.png", "c.png"}));
    EXPECT_EQ(held(), kPage + kC);
    EXPECT_TRUE(near(windowPixel(15, 15), kGreen, 1)) << "b.png from its page, loaded again";
    EXPECT_TRUE(near(windowPixel(45, 15), kBlue, 1)) << "c.png from its file, loaded again";
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(RenderTextureRelease, WithinTheBudgetTheMostRecentlyUsedStayAndComingBackLoadsNothing) {
    // The budget holds what is in use as well as what is kept.
    TextureCache::shared().setKeptBudget(kPage + kC + kE);
    change(next({"a.png", "c.png"}));
    const Texture* page = Pictures::shared().find("a.png")->texture.get();
    change(next({"d.png"}));
    EXPECT_EQ(held(), kPage + kC + kD) << "the last screen's textures fit in the budget beside d.png";
    change(next({"b.png", "c.png"}));
    EXPECT_EQ(Pictures::shared().find("b.png")->texture.get(), page) << "the page was not decoded again";
    EXPECT_TRUE(near(windowPixel(15, 15), kGreen, 1));
    change(next({"e.png"}));
    EXPECT_EQ(held(), kPage + kC + kE) << "beside e.png in use, d.png, used longest ago, went";
    change(next({"d.png"}));
    EXPECT_EQ(held(), kD + kE) << "beside d.png, e.png (the most recently used) fits; the older ones go";
}

TEST_F(RenderTextureRelease, KeepsWhatALiveNodeShowsAndPicturesMadeInCode) {
    Ptr<Sprite> kept = Sprite::create("b.png"); // alive outside any scene, as a class-level holder keeps one
    Pictures::shared().add("made.png", Texture::create(solidImage(1, 1, kRed)));
    change(next({"c.png"}));
    change(next({}));
    EXPECT_EQ(held(), kPage) << "the page of the live sprite stays, c.png goes";
    Sprite* other = Sprite::create("a.png");
    EXPECT_EQ(other->texture(), kept->texture()) << "a picture of the same page finds it: never loaded twice";
    const auto made = Pictures::shared().find("made.png");
    ASSERT_TRUE(made.has_value()) << "no file could give it again";
    EXPECT_EQ(made->texture->width(), 1);
}

// What a screen preloads while it is built, each way of preloading.
struct Preload {
    const char* what;
    void (*preload)();
};

class RenderTexturePreload : public RenderTextureRelease, public ::testing::WithParamInterface<Preload> {};

TEST_P(RenderTexturePreload, StaysWhileTheScreenBuiltWithItRunsAndGoesAfter) {
    change(next({"c.png"}, GetParam().preload));
    EXPECT_EQ(held(), kC + kD) << "d.png, preloaded while the screen was built, waits for it";
    change(next({}, GetParam().preload));
    EXPECT_EQ(held(), kD) << "the same screen built again holds it again";
    change(next({}));
    EXPECT_EQ(held(), 0u) << "the screens that preloaded it are gone";
}

void preloadParticles() {
    std::ifstream in(std::string(WP_FORMATS_SOURCE_DIR) + "/burst.plist");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    text.replace(text.find("star.png"), 8, "d.png");
    std::ofstream(assetRoot() + "/release.plist") << text;
    ASSERT_TRUE(ParticleSystem::preload("release.plist"));
}

INSTANTIATE_TEST_SUITE_P(RenderPreloads, RenderTexturePreload,
                         ::testing::Values(Preload{"pictures", [] { Pictures::shared().preload({"d.png"}); }},
                                           Preload{"particles", preloadParticles}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(RenderTextureRelease, KeptPicturesStayForTheRun) {
    change(next({"c.png"}, [] { Pictures::shared().keep({"e.png", "a.png"}); }));
    change(next({}));
    change(next({"d.png"}));
    EXPECT_EQ(held(), kE + kPage + kD);
}

TEST_F(RenderTextureRelease, APictureWhoseFileWentAfterItWasLetGoIsNamedOnce) {
    change(next({"c.png"}));
    change(next({}));
    std::filesystem::remove(file("c.png"));
    LogCapture log;
    change(next({"c.png"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("c.png"), std::string::npos) << log.lines[0];
    EXPECT_EQ(held(), 0u);
}

// Pages as large as the atlases' (a megabyte or more), sent a part a frame
// (no loader context): one preloaded takes the GPU room of an unused one of
// its size from before the last change of scene, rather than have a frame
// free one and make another.
TEST_F(RenderTextureRelease, APreloadedPageTakesTheRoomOfAnUnusedPageOfItsSizeButNotOfOneWantedNext) {
    const WithoutGpuLoader partsAFrame;
    constexpr int kSide = 512;
    constexpr std::size_t kBig = std::size_t{kSide} * kSide * 4;
    for (const auto& [name, colour] : {std::pair{"red.png", kRed}, {"blue.png", kBlue}, {"green.png", kGreen}}) {
        ASSERT_TRUE(writePng(file(name), solidImage(kSide, kSide, colour)));
    }
    TextureCache& cache = TextureCache::shared();
    cache.setKeptBudget(4 * kBig);
    // Frames go on until the first file is read ahead and sent (at most 5 s of them).
    auto preloaded = [&](const std::vector<std::string>& files) {
        cache.preload(files);
        for (int frame = 0; frame < 5000 && !cache.holds(files.front()); ++frame) {
            drawFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cache.holds(files.front());
    };
    change(next({"red.png"}));
    const std::uint32_t redRoom = cache.texture("red.png")->glName();
    change(next({}));
    ASSERT_EQ(held(), kBig) << "kept within the budget";

    ASSERT_TRUE(preloaded({"blue.png"}));
    EXPECT_FALSE(cache.holds("red.png")) << "it went as blue.png took its room";
    EXPECT_EQ(cache.texture("blue.png")->glName(), redRoom);
    change(next({"blue.png"}));
    EXPECT_TRUE(near(windowPixel(15, 15), kBlue, 1)) << "its own pixels in the room";
    change(next({"red.png"}));
    EXPECT_TRUE(near(windowPixel(15, 15), kRed, 1)) << "the one robbed loads again when shown";

    const std::uint32_t redAgain = cache.texture("red.png")->glName();
    const std::uint32_t blueRoom = cache.texture("blue.png")->glName(); // both last used now
    change(next({}));
    ASSERT_TRUE(preloaded({"green.png", "blue.png"}));
    EXPECT_EQ(cache.texture("blue.png")->glName(), blueRoom) << "wanted again, used longest ago: it keeps its room";
    EXPECT_EQ(cache.texture("green.png")->glName(), redAgain);
    EXPECT_FALSE(cache.holds("red.png"));
}

} // namespace
} // namespace engine::test
