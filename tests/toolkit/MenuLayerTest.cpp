// The room's corner menu: folding, the buttons, and what they carry over.

#include "../support/GameStage.h"
#include "../support/RecordingNavigation.h"
#include "engine/core/Stage.h"
#include "rooms/arranging/Room_Arranging.h"
#include "shell/GameScene.h"
#include "shell/ScreenNavigation.h"
#include "shell/StartScene.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/PrintScreen.h"

using namespace engine;

namespace {

// Drives one MenuLayer through menuButton alone: a null touch lays the menu out, a real one
// presses it. The tests find the buttons through MenuLayer's static references, which belong to
// the menu built last.
class Menu : public support::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        pictures({{"button1.png", 80, 80}, {"button2.png", 80, 80}, {"button4.png", 80, 80}, {"button5.png", 80, 80},
                  {"button6.png", 80, 80}, {"_button6.png", 80, 80}, {"button7.png", 80, 80}, {"_button7.png", 80, 80},
                  {"button8.png", 80, 80}});
        // Both flags are static and outlive a test, so they are set before the menu is built; a
        // test that muted the sound would otherwise change the next one.
        StartScene::isSound = true;
        Room_Arranging::isPauseMusic = false;
        navigation_ = &support::RecordingNavigation::install(); // the game's, as the start-up hook installs it
        build(false);
    }
    void TearDown() override {
        // Ends the recorder's life, so navigation_ must not be used from here on.
        Navigation::install(nullptr);
        StartScene::isSound = true;
        GameStage::TearDown();
    }
    // The scene keeps the menu alive and menu_ only points at it. A second call takes the old menu
    // out first, as when one room follows another.
    void build(bool hideToggle) {
        if (menu_) menu_->removeFromParent();
        menu_ = MenuLayer::create();
        scene_->addChild(menu_);
        menu_->menuButton(nullptr, false, hideToggle);
        // Drops what was recorded so far, so that played() reports only what a test's own presses
        // cause.
        audio_->takeCalls();
    }
    // Touches the button where it is at this moment. A button still flying out lies under the
    // toggle, so tests let the flight end before pressing one.
    bool press(Node* button) {
        Touch t;
        t.begin(1, button->worldPosition());
        return menu_->menuButton(&t, false, false);
    }
    bool pressAt(Vec2 at) {
        Touch t;
        t.begin(1, at);
        return menu_->menuButton(&t, false, false);
    }
    // The class of the running scene's first child, or empty without a scene or child. A scene
    // change is only pending until the next step, so step before asking.
    std::string runningClass() {
        Scene* s = Stage::shared().runningScene();
        return s && !s->children().empty() ? s->children()[0]->className() : "";
    }

    MenuLayer* menu_ = nullptr;
    support::RecordingNavigation* navigation_ = nullptr;
};

TEST_F(Menu, CornerButtonsSitInTheTopCorners) {
    // Toggle: (xw/2 + 10, H - (xh/2 + 20)); back: (W - xw/2 - 10, same y).
    EXPECT_EQ(MenuLayer::XMenuSprite->position(), (Vec2{50, 708}));
    // With 80 x 80 pictures in the 1024 x 768 window: 1024 - 40 - 10 = 974 and 768 - (40 + 20) =
    // 708.
    EXPECT_EQ(MenuLayer::backMenuSprite->position(), (Vec2{974, 708}));
    EXPECT_FALSE(MenuLayer::_XMenuSprite->isVisible());
    EXPECT_FALSE(menu_->isUnfolded());
}

TEST_F(Menu, UnfoldsFoldsAndARoomTouchFoldsWithoutSound) {
    EXPECT_TRUE(press(MenuLayer::XMenuSprite));
    EXPECT_TRUE(menu_->isUnfolded());
    EXPECT_EQ(played(), (std::vector<std::string>{"buttonup.mp3"}));
    EXPECT_EQ(navigation_->titlesPrepared, 1) << "the title read ahead as the home button flies out";
    // frames(1) is 60, so this runs 61 frames, one more than the second allowed for the flight.
    app_->step(1 + frames(1));
    EXPECT_EQ(MenuLayer::homeMenuSprite->position(), (Vec2{50 + 90, 708}));
    // The buttons stand 90 apart: home is one place right of the toggle, photo three places below
    // it, at 708 - 270 = 438.
    EXPECT_EQ(MenuLayer::photoMenuSprite->position(), (Vec2{50, 708 - 3 * 90}));
    EXPECT_FALSE(MenuLayer::starMenuSprite->isVisible());

    Touch t;
    t.begin(1, {600, 300}); // the room takes this touch for itself
    EXPECT_TRUE(menu_->menuButton(&t, true, false));
    EXPECT_FALSE(menu_->isUnfolded());
    // played() empties the record each time, so the unfolding sound checked above cannot show up
    // here.
    EXPECT_TRUE(played().empty());
    app_->step(1 + frames(0.2));
    // Folding removes the other buttons instead of hiding them; the three left are the two toggle
    // pictures and back.
    EXPECT_EQ(menu_->children().size(), 3u); // only the corner buttons remain

    EXPECT_TRUE(press(MenuLayer::XMenuSprite));
    app_->step(1 + frames(1)); // the buttons fly out from under the toggle
    EXPECT_TRUE(press(MenuLayer::_XMenuSprite)); // the open toggle folds, with its sound
    EXPECT_FALSE(menu_->isUnfolded());
    EXPECT_EQ(played(), (std::vector<std::string>{"buttonup.mp3", "buttonup.mp3"}));
}

TEST_F(Menu, BackPressedTwiceChangesTheSceneOnce) {
    Room_Arranging::isPauseMusic = true;
    GameSoundManager::getInstance()->pauseSound();
    EXPECT_TRUE(press(MenuLayer::backMenuSprite));
    // The press only queues the new scene. The old menu can still be touched until the next step,
    // which is why a second press has to be refused.
    Scene* pending = Stage::shared().pendingScene();
    ASSERT_NE(pending, nullptr);
    EXPECT_FALSE(press(MenuLayer::backMenuSprite));
    EXPECT_EQ(Stage::shared().pendingScene(), pending);
    EXPECT_FALSE(Room_Arranging::isPauseMusic); // leaving never leaves the game silent
    EXPECT_FALSE(GameSoundManager::getInstance()->getIsPauseSound());
    app_->step();
    EXPECT_EQ(runningClass(), "SelectScene");
}

TEST_F(Menu, WithTheToggleHiddenOnlyBackWorks) {
    build(true);
    // The toggle stays hidden although pressAt passes false for it: the choice made when build
    // laid the menu out holds.
    EXPECT_FALSE(pressAt(MenuLayer::XMenuSprite->position()));
    EXPECT_FALSE(menu_->isUnfolded());
    EXPECT_TRUE(press(MenuLayer::backMenuSprite));
}

TEST_F(Menu, TheSoundSwitchCarriesIntoTheNextRoom) {
    press(MenuLayer::XMenuSprite);
    app_->step(1 + frames(1));
    EXPECT_TRUE(press(MenuLayer::soundMenuSprite));
    EXPECT_FALSE(StartScene::isSound);
    EXPECT_EQ(AudioEngine::shared().musicVolume(), 0);
    EXPECT_EQ(AudioEngine::shared().effectsVolume(), 0);
    EXPECT_EQ(MenuLayer::soundMenuSprite->texture()->name(), "_button6.png");

    build(false); // the next room's menu
    press(MenuLayer::XMenuSprite);
    // Checked before any step: the button has the muted picture from the moment the menu unfolds.
    EXPECT_EQ(MenuLayer::soundMenuSprite->texture()->name(), "_button6.png");
    app_->step(1 + frames(1));
    press(MenuLayer::soundMenuSprite);
    EXPECT_TRUE(StartScene::isSound);
    EXPECT_EQ(AudioEngine::shared().musicVolume(), 1);
}

TEST_F(Menu, RefreshRebuildsTheSameRoomAndResumesPausedMusic) {
    GameScene::_houseIndex = HOUSE_SHOPPING;
    Room_Arranging::isPauseMusic = true;
    GameSoundManager::getInstance()->pauseSound();
    press(MenuLayer::XMenuSprite);
    app_->step(1 + frames(1));
    // Clears the calls made by pausing and unfolding, so a resume found below comes from the
    // refresh press.
    audio_->takeCalls();
    EXPECT_TRUE(press(MenuLayer::refreshMenuSprite));
    EXPECT_FALSE(Room_Arranging::isPauseMusic);
    bool resumed = false;
    for (const auto& c : audio_->takeCalls()) resumed |= c.kind == AudioCall::Kind::ResumeMusic;
    EXPECT_TRUE(resumed);
    app_->step();
    EXPECT_EQ(runningClass(), "GameScene");
    EXPECT_EQ(GameScene::_houseIndex, HOUSE_SHOPPING);
}

TEST_F(Menu, HomeLeadsToTheTitleReachedFromARoom) {
    // Starts from false so that only the home press can account for the true below.
    StartScene::_isNoStart = false;
    press(MenuLayer::XMenuSprite);
    app_->step(1 + frames(1));
    EXPECT_TRUE(press(MenuLayer::homeMenuSprite));
    EXPECT_TRUE(StartScene::_isNoStart);
    app_->step();
    EXPECT_EQ(runningClass(), "StartScene");
}

TEST_F(Menu, TheButtonReferencesNeverOutliveTheirMenu) {
    MenuLayer* older = menu_;
    // Keeps the older menu alive when build takes it out of the scene, so that it ends after the
    // newer one has set the static references. Clearing them unconditionally at its end would lose
    // the newer menu's buttons.
    older->retain();
    build(false); // a newer menu takes the references over
    Sprite* newerBack = MenuLayer::backMenuSprite;
    older->release(); // the older one going leaves them alone
    app_->step();
    EXPECT_EQ(MenuLayer::backMenuSprite, newerBack);
    menu_->removeFromParent();
    // The pointer would dangle once the menu is gone, and build would call through it.
    menu_ = nullptr;
    app_->step(); // the newer one goes: nothing points at its buttons any more
    EXPECT_EQ(MenuLayer::backMenuSprite, nullptr);
    EXPECT_EQ(MenuLayer::XMenuSprite, nullptr);
}

TEST_F(Menu, PhotoOpensTheFrameInsideTheMenu) {
    press(MenuLayer::XMenuSprite);
    app_->step(1 + frames(1));
    audio_->takeCalls();
    EXPECT_TRUE(press(MenuLayer::photoMenuSprite));
    EXPECT_EQ(played(), (std::vector<std::string>{"takephotos.mp3"}));
    bool frame = false;
    for (Node* c : menu_->children()) frame |= dynamic_cast<PrintScreen*>(c) != nullptr;
    EXPECT_TRUE(frame);
}

TEST_F(Menu, ThePhotoFrameCoversWhatTheRoomAddedAfterItsMenu) {
    pictures({{"print_bg.png", 1024, 768}, {"print_close.png", 60, 60}});
    Node* bar = Node::create(); // a task bar the room adds after its menu
    scene_->addChild(bar);
    Node* carried = Node::create(); // a carried copy, in front of the room
    // At order 1 it is drawn over everything at order 0, so the menu has to raise its own order to
    // cover it; being added last would not be enough.
    scene_->addChild(carried, 1);
    press(MenuLayer::XMenuSprite);
    app_->step(1 + frames(1));
    ASSERT_TRUE(press(MenuLayer::photoMenuSprite));
    EXPECT_EQ(scene_->children().back(), menu_); // drawn over both

    PrintScreen* photoFrame = nullptr;
    for (Node* c : menu_->children()) {
        if (auto* f = dynamic_cast<PrintScreen*>(c)) photoFrame = f;
    }
    ASSERT_NE(photoFrame, nullptr);
    Touch t;
    // The middle of the 60 x 60 close picture in the top right corner, (994, 738).
    t.begin(1, {1024 - 30, 768 - 30}); // its close button
    photoFrame->onTouchBegan(&t);
    app_->step();
    EXPECT_EQ(menu_->localZOrder(), 0); // closed: the menu is back among the room's layers
    // Back at order 0, the menu again lies below the carried node at order 1.
    EXPECT_EQ(scene_->children().back(), carried);
}

} // namespace
