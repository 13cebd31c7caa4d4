// The paint-reveal surface: strokes, edges, blending, the cache and its reset.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Sprite.h"
#include "toolkit/DrawImageManager.h"

using namespace engine;

namespace {

constexpr int kW = 200, kH = 120;
const std::uint8_t kBlank[4] = {0, 0, 0, 0};
const std::uint8_t kCream[4] = {120, 70, 40, 255};

Image solid(int w, int h, const std::uint8_t (&rgba)[4]) {
    Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), rgba, rgba + 4);
    return image;
}

// Pictures written into a fresh asset root; the surface's cache is by
// name for the whole run, so every test paints pictures of its own names.
class Paint : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = assetRoot();
        setAssetRoot(folder_.path().string());
        setLogSink([this](LogPriority, const std::string&, const std::string& m) { log_.push_back(m); });
    }
    void TearDown() override {
        DrawImageManager::getInstance()->onEndTouch();
        sprite_ = nullptr;
        ReleasePool::drain(); // no stage runs here to drain what the test made
        setLogSink({});
        setAssetRoot(previousRoot_);
    }
    std::string picture(const std::string& name, const Image& image) {
        EXPECT_TRUE(writePng((folder_.path() / name).string(), image));
        return name;
    }
    // Starts revealing a cream picture over a blank one of the test's own name.
    Sprite* start(const std::string& stem, DRAWTYPE mode = DRAWTYPE_REVEAL, int brush = 20) {
        const std::string blank = picture(stem + "_blank.png", solid(kW, kH, kBlank));
        const std::string cream = picture(stem + "_cream.png", solid(kW, kH, kCream));
        sprite_ = Sprite::create();
        DrawImageManager::getInstance()->setDrawImage(sprite_.get(), blank, cream, mode, brush, true);
        return sprite_.get();
    }
    static DrawImageManager& paint() { return *DrawImageManager::getInstance(); }
    // Whether the point (x, y) of the sprite's space shows cream.
    static bool creamAt(const Image& image, int x, int y) { return image.pixel(x, kH - 1 - y)[3] == 255; }
    static int creamCount(const Image& image) {
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) n += creamAt(image, x, y);
        }
        return n;
    }

    support::TempFolder folder_;
    std::string previousRoot_;
    std::vector<std::string> log_;
    Ptr<Sprite> sprite_;
};

struct Stroke {
    const char* name;
    Vec2 from, to;
};

void PrintTo(const Stroke& s, std::ostream* os) { *os << s.name; }

class FastStroke : public Paint, public ::testing::WithParamInterface<Stroke> {};

// One move from one end to the other, as a fast finger gives it: the band
// between the two points is painted without gaps, 2 x 20 pixels wide.
TEST_P(FastStroke, LeavesNoGapsAndABandTwiceTheBrushWide) {
    const Stroke& s = GetParam();
    start(std::string("stroke_") + s.name);
    paint().onBeganTouch(s.from);
    paint().onMovedTouch(s.to);
    const Image& shown = sprite_->texture()->image();
    EXPECT_EQ(shown.rgba, paint().targetImage()->rgba); // the sprite shows what was painted
    const Vec2 d = s.to - s.from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vec2 across{-d.y / length, d.x / length};
    for (float t = 0; t <= 1.0f; t += 0.01f) {
        const Vec2 on = s.from + d * t;
        for (float off : {-19.0f, -10.0f, 0.0f, 10.0f, 19.0f}) {
            const Vec2 p = on + across * off;
            EXPECT_TRUE(creamAt(shown, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))))
                << "gap at " << p.x << "," << p.y;
        }
        if (t > 0.2f && t < 0.8f) { // away from the round ends
            for (float off : {-24.0f, 24.0f}) {
                const Vec2 p = on + across * off;
                EXPECT_FALSE(creamAt(shown, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))))
                    << "too wide at " << p.x << "," << p.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, FastStroke,
                         ::testing::Values(Stroke{"right", {30, 60}, {170, 60}}, Stroke{"left", {170, 60}, {30, 60}},
                                           Stroke{"up", {100, 25}, {100, 95}}, Stroke{"down", {100, 95}, {100, 25}},
                                           Stroke{"shallow", {30, 40}, {170, 80}}, Stroke{"steep", {80, 25}, {120, 95}}),
                         [](const ::testing::TestParamInfo<Stroke>& c) { return std::string(c.param.name); });

TEST_F(Paint, AStampAtACornerPaintsOnlyTheInsidePart) {
    start("corner");
    paint().onBeganTouch({0, 0});
    const Image& shown = sprite_->texture()->image();
    int quarter = 0; // the pixels of the disc that lie in the picture
    for (int x = 0; x <= 20; ++x) {
        for (int y = 0; y <= 20; ++y) quarter += x * x + y * y <= 400;
    }
    EXPECT_EQ(creamCount(shown), quarter);
    paint().onMovedTouch({kW + 30.0f, kH + 30.0f}); // a stroke that ends off the picture
    EXPECT_TRUE(creamAt(shown, kW - 1, kH - 1));
    EXPECT_TRUE(creamAt(shown, kW / 2, kH / 2));
}

TEST_F(Paint, StampsWhollyOutsideChangeNothing) {
    start("outside");
    Texture* texture = sprite_->texture();
    paint().onBeganTouch({-100, -100});
    paint().onMovedTouch({-100, kH + 100.0f});
    paint().onMovedTouch({1e9f, 1e9f}); // far away, up and to the right
    EXPECT_EQ(creamCount(*paint().targetImage()), 0);
    EXPECT_EQ(sprite_->texture(), texture);
}

TEST_F(Paint, BlendingOneSpotAgainAndAgainConvergesOnTheSource) {
    const std::string target = picture("blend_target.png", solid(kW, kH, {200, 0, 100, 255}));
    const std::string source = picture("blend_source.png", solid(kW, kH, {0, 250, 100, 255}));
    Ptr<Sprite> sprite = Sprite::create();
    paint().setDrawImage(sprite.get(), target, source, DRAWTYPE_BLEND, 10, false);
    paint().onBeganTouch({50, 50});
    std::vector<int> red, green;
    for (int i = 0; i < 12; ++i) {
        const std::uint8_t* p = sprite->texture()->image().pixel(50, kH - 1 - 50);
        red.push_back(p[0]);
        green.push_back(p[1]);
        EXPECT_EQ(p[2], 100); // a channel already equal to the source stays as it is
        paint().onMovedTouch({50, 50});
    }
    EXPECT_EQ(red[0], 120);   // 60 % of 200
    EXPECT_EQ(green[0], 100); // 40 % of 250
    for (std::size_t i = 1; i < red.size(); ++i) {
        EXPECT_EQ(red[i], red[i - 1] * 6 / 10);
        EXPECT_EQ(green[i], (green[i - 1] * 6 + 250 * 4) / 10);
    }
    EXPECT_LE(red.back(), 1);
    EXPECT_GE(green.back(), 247);
    // A pixel the brush never reached keeps its colour.
    EXPECT_EQ(sprite->texture()->image().pixel(150, 10)[0], 200);
}

TEST_F(Paint, APictureStaysPaintedUntilItIsPutBack) {
    start("cached");
    paint().onBeganTouch({40, 60});
    paint().onEndTouch();
    const int painted = creamCount(*paint().targetImage());
    ASSERT_GT(painted, 0);

    // Painting the same picture again, on another sprite, goes on from there.
    Ptr<Sprite> again = Sprite::create();
    paint().setDrawImage(again.get(), "cached_blank.png", "cached_cream.png", DRAWTYPE_REVEAL, 20, true);
    EXPECT_EQ(creamCount(again->texture()->image()), painted);
    paint().onBeganTouch({160, 60});
    EXPECT_GT(creamCount(again->texture()->image()), painted);
    EXPECT_EQ(creamCount(sprite_->texture()->image()), painted); // the first sprite kept its own texture
    paint().onEndTouch();

    paint().initDrawImage("cached_blank.png");
    Ptr<Sprite> fresh = Sprite::create();
    paint().setDrawImage(fresh.get(), "cached_blank.png", "cached_cream.png", DRAWTYPE_REVEAL, 20, true);
    EXPECT_EQ(creamCount(fresh->texture()->image()), 0);
}

TEST_F(Paint, AnOverlayIsMergedIntoThePictureWhenTheTouchEnds) {
    start("overlay", DRAWTYPE_OVERLAY);
    ASSERT_EQ(sprite_->children().size(), 1u); // the overlay lies on the sprite while painting
    EXPECT_EQ(paint().paintedSprite(), sprite_->children()[0]);
    paint().onBeganTouch({100, 60});
    paint().onEndTouch();
    EXPECT_TRUE(sprite_->children().empty());
    ASSERT_NE(sprite_->texture(), nullptr);
    EXPECT_TRUE(creamAt(sprite_->texture()->image(), 100, 60));
    EXPECT_FALSE(creamAt(sprite_->texture()->image(), 10, 10));
}

TEST_F(Paint, PicturesOfDifferentSizesOrMissingOnesPaintNothing) {
    const std::string blank = picture("odd_blank.png", solid(kW, kH, kBlank));
    const std::string small = picture("odd_cream.png", solid(kW / 2, kH, kCream));
    Ptr<Sprite> sprite = Sprite::create();
    paint().setDrawImage(sprite.get(), blank, small, DRAWTYPE_REVEAL, 20, true);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("odd_cream.png"), std::string::npos);
    paint().onBeganTouch({150, 60});
    paint().onMovedTouch({190, 60});
    EXPECT_EQ(creamCount(sprite->texture()->image()), 0);

    log_.clear();
    paint().setDrawImage(sprite.get(), blank, "no_such_cream.png", DRAWTYPE_REVEAL, 20, true);
    paint().onBeganTouch({150, 60});
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(creamCount(sprite->texture()->image()), 0);
}

} // namespace
