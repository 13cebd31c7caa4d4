// Drawing a node tree into a render texture, reading it back, and writing it
// as a PNG that reads back the same pixels.

#include "tests/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class RenderPicture : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Left half opaque orange, right half transparent but for a
        // half-transparent white square.
        room_ = Layer::create();
        auto* orange = ColorLayer::create({255, 128, 0, 255}, {50, 100});
        room_->addChild(orange);
        auto* glass = Sprite::createWithTexture(Texture::create(solidImage(10, 10, {255, 255, 255, 128})));
        glass->setPosition(75, 50);
        room_->addChild(glass);
        scene_->addChild(room_);
        drawFrame();
    }
    RenderTexture* photo() {
        auto* rt = RenderTexture::create(kWidth, kHeight);
        rt->begin();
        rt->drawTree(room_);
        rt->end();
        return rt;
    }

    support::TempFolder folder_;
    const fs::path& dir_ = folder_.path();
    Layer* room_ = nullptr;
};

TEST_F(RenderPicture, HoldsTheTreeWithStraightAlpha) {
    Image image = photo()->readPixels();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // Rows are top first: window y = 50 is row 49.
    auto at = [&](int x, int y) {
        const std::uint8_t* p = image.pixel(x, kHeight - 1 - y);
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(at(10, 90), {255, 128, 0, 255}, 1));
    EXPECT_TRUE(near(at(75, 50), {255, 255, 255, 128}, 2)) << "half-transparent white, read back straight";
    EXPECT_TRUE(near(at(90, 10), {0, 0, 0, 0}, 0)) << "nothing drawn: transparent";
    // The same tree on screen, over the window's black.
    EXPECT_TRUE(near(windowPixel(10, 90), at(10, 90), 1));
}

TEST_F(RenderPicture, WrittenPngReadsBackTheSamePixels) {
    RenderTexture* rt = photo();
    const std::string path = (dir_ / "photo.png").string();
    ASSERT_TRUE(rt->writePng(path));
    auto read = readPng(path);
    ASSERT_TRUE(read.has_value());
    Image drawn = rt->readPixels();
    EXPECT_EQ(read->width, drawn.width);
    EXPECT_EQ(read->height, drawn.height);
    EXPECT_EQ(read->rgba, drawn.rgba);
}

TEST_F(RenderPicture, QueuedWriteHappensAfterTheNextFrame) {
    const std::string path = (dir_ / "later.png").string();
    photo()->writePngAtNextFrame(path); // nobody keeps the render texture
    EXPECT_FALSE(fs::exists(path));
    drawFrame();
    ASSERT_TRUE(fs::exists(path));
    auto read = readPng(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, kWidth);
    drawFrame(); // written once
    EXPECT_EQ(fs::directory_iterator(dir_)->path().filename(), "later.png");
}

TEST_F(RenderPicture, ShowsAsANodeOfItsSize) {
    RenderTexture* rt = photo();
    rt->setPosition(50, 50);
    scene_->removeAllChildren();
    scene_->addChild(rt);
    drawFrame();
    EXPECT_TRUE(near(windowPixel(10, 90), {255, 128, 0, 255}, 1)) << "upright, not mirrored";
    EXPECT_TRUE(near(windowPixel(90, 10), {0, 0, 0, 255}, 0));
}

TEST_F(RenderPicture, DrawingItselfLeavesItsOwnPictureOut) {
    // The photo shown inside the room it photographs, over the room's
    // transparent right half: a new photo cannot read its own picture.
    RenderTexture* rt = photo();
    rt->setScale(0.5f);
    rt->setPosition(75, 50); // covers x 50..100, y 25..75
    room_->addChild(rt);
    rt->begin();
    rt->drawTree(room_);
    rt->end();
    Image image = rt->readPixels();
    const std::uint8_t* p = image.pixel(60, kHeight - 1 - 40);
    EXPECT_TRUE(near({p[0], p[1], p[2], p[3]}, {0, 0, 0, 0}, 0));
}

TEST_F(RenderPicture, OnlyWritesPngFiles) {
    LogCapture logs;
    const std::string path = (dir_ / "photo.jpg").string();
    EXPECT_FALSE(photo()->writePng(path));
    EXPECT_FALSE(fs::exists(path));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(path), std::string::npos) << logs.lines[0];
}

} // namespace
} // namespace engine::test
