// The photo: the room without its menu, written once per photo, and the
// host asked 0.2 s after each press. Draws through an offscreen GL context.

#include <filesystem>

#include "../render/RenderFixture.h"
#include "../support/TempFolder.h"
#include "engine/bridge/HostBridge.h"
#include "engine/graphics/Pictures.h"
#include "framework/GameDropMediator.h"
#include "shell/GameScene.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/PrintScreenManager.h"

using namespace engine;

namespace {

// A red room with the menu bar every room has.
class RedRoom : public GameDropMediator {
public:
    // The red layer goes in at z-order -1, behind the menu, so it is what shows wherever the menu
    // is left out.
    static RedRoom* create() {
        auto* room = autoreleased(new RedRoom());
        room->addChild(ColorLayer::create({255, 0, 0, 255}), -1);
        room->createMenuLayer(false);
        return room;
    }
};

// Builds a one-room app on an offscreen window for each test, with a host bridge that offers
// nothing until the test defines methods on it.
class RenderPhoto : public ::testing::Test {
protected:
    static constexpr int kW = 320, kH = 240;

    void SetUp() override {
        window_ = test::openOffscreenWindow(kW, kH);
        ASSERT_NE(window_, nullptr) << "no offscreen GL ES 2.0 context";
        // The bridge is shared by the whole process, so methods and recorded calls of an earlier
        // test are dropped first.
        HostBridge::shared().reset();
        app_ = std::make_unique<HeadlessApp>(Size{kW, kH});
        renderer_ = std::make_unique<Renderer>();
        renderer_->attachTo(app_->stage());
        // A red room whose menu buttons are green.
        for (const char* b : {"button7.png", "_button7.png", "button8.png"}) {
            // The pictures are added by name before the room is created, because creating the room
            // builds its menu.
            Pictures::shared().add(b, Texture::create(test::solidImage(40, 40, {0, 255, 0, 255})));
        }
        Scene* scene = Scene::create();
        room_ = RedRoom::create();
        scene->addChild(room_);
        GameScene::gameMediator = room_;
        app_->stage().runScene(scene);
        app_->step();
    }
    // The order matters: the static room pointer is cleared before the app goes, and the window
    // with its GL context goes last, after the pictures and the renderer that use it.
    void TearDown() override {
        GameScene::gameMediator = nullptr;
        app_.reset();
        Pictures::shared().clear();
        HostBridge::shared().reset();
        renderer_.reset();
        window_.reset();
    }
    // Numbers the path by how often it was asked for: photo1.png, then photo2.png, so a second
    // request would show in both the counter and the folder. The function captures this fixture,
    // and the reset in TearDown drops it.
    void offerPictures() {
        HostBridge::shared().defineStringMethod(kHostHelperClass, "getSDPictures", [this] {
            ++pathsAsked_;
            return (folder_.path() / ("photo" + std::to_string(pathsAsked_) + ".png")).string();
        });
        for (const char* m : {"savePrintScreen", "sendEmailPrintScreen"}) {
            HostBridge::shared().defineVoidMethod(kHostHelperClass, m, [] {});
        }
    }
    std::size_t filesWritten() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_.path()),
                                                      std::filesystem::directory_iterator()));
    }
    // Taking the calls also empties the record, so each check sees just what was called since the
    // one before.
    std::vector<std::string> hostCalls() { return HostBridge::shared().takeCalls(); }

    std::unique_ptr<Window> window_;
    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<Renderer> renderer_;
    RedRoom* room_ = nullptr;
    support::TempFolder folder_;
    int pathsAsked_ = 0;
};

TEST_F(RenderPhoto, ShowsTheRoomWithoutTheMenu) {
    RenderTexture* photo = PrintScreenManager::getInstance()->printScreen();
    ASSERT_NE(photo, nullptr);
    const Image pixels = photo->readPixels();
    ASSERT_EQ(pixels.width, kW);
    const Vec2 back = MenuLayer::backMenuSprite->position(); // bottom-left origin
    // Image rows run from the top while the position runs from the bottom: with a height of 240, y
    // = 20 is row 219.
    const std::uint8_t* p = pixels.pixel(static_cast<int>(back.x), kH - 1 - static_cast<int>(back.y));
    EXPECT_TRUE(test::near({p[0], p[1], p[2], p[3]}, {255, 0, 0, 255}, 2)); // the room shows where the button is
    EXPECT_TRUE(room_->menuLayer()->isVisible()); // and the menu is back on screen
}

TEST_F(RenderPhoto, TwoPressesWriteOneFileAndCallTheHostTwice) {
    offerPictures();
    auto* photos = PrintScreenManager::getInstance();
    photos->printScreen();
    // Throws away what was recorded up to here, so the next check starts from the press.
    hostCalls();
    photos->savePrintScreen();
    app_->step(2); // the file is written after the next frame is drawn
    EXPECT_EQ(filesWritten(), 1u);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"getSDPictures"}));
    // With the 2 frames above this makes 12 silent frames; the 13th brings the call, as the first
    // one only takes the press.
    app_->step(10);
    EXPECT_TRUE(hostCalls().empty());
    app_->step(1); // 0.2 s after the frame that took the press
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"savePrintScreen"}));

    // The second press reuses the photo already written: no new path is asked for, and only the
    // delayed call follows, again on the 13th frame.
    photos->sendEmailPrintScreen();
    app_->step(12);
    EXPECT_TRUE(hostCalls().empty());
    app_->step(1);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"sendEmailPrintScreen"}));
    EXPECT_EQ(filesWritten(), 1u);
    EXPECT_EQ(pathsAsked_, 1);
    const auto written = readPng((folder_.path() / "photo1.png").string());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, kW);
}

TEST_F(RenderPhoto, WithoutAPicturePathNothingIsWrittenButTheHostIsStillAsked) {
    PrintScreenManager::getInstance()->printScreen();
    PrintScreenManager::getInstance()->savePrintScreen();
    app_->step(13);
    EXPECT_EQ(filesWritten(), 0u);
    EXPECT_TRUE(hostCalls().empty()); // "savePrintScreen" is not offered either: skipped
    // The method is now offered but the picture path still is not, so the second press shows that
    // the delayed call does not depend on a written file.
    HostBridge::shared().defineVoidMethod(kHostHelperClass, "savePrintScreen", [] {});
    PrintScreenManager::getInstance()->savePrintScreen();
    app_->step(13);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"savePrintScreen"}));
}

} // namespace
