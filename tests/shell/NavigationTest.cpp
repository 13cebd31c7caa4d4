// The way through the game, screen by screen, as a player walks it.

#include <fstream>
#include <iterator>

#include "../support/AssetCopy.h"
#include "../support/GameRun.h"
#include "../support/RecordingNavigation.h"
#include "assets/dialog/names.h"
#include "assets/pictures/names.h"
#include "assets/selection/names.h"
#include "assets/title/names.h"
#include "engine/armature/Armature.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/TextureCache.h"
#include "rooms/RoomFactory.h"
#include "rooms/arranging/Room_Arranging.h"
#include "shell/GameScene.h"
#include "framework/Room_Alert.h"
#include "shell/SelectScene.h"
#include "shell/StartScene.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

namespace {

// Steps the headless game through splash, title, house selection and rooms, and checks which
// screen runs after each wait, touch or key. Navigation finds nodes on the running screen and
// turns them into touch points; the parameterized fixtures derived from it feed in rows of houses,
// progress flags, buttons or damaged pictures. Progress lives in static members that a launch
// resets, so the tests for house 4 set their flags after the launch and before walking to the
// selection. DamagedAssets puts the launch off until start(), because the asset copy has to be
// damaged before the game reads it.
class Navigation : public support::GameRun {
protected:
    // From launch to house selection: splash, title, a touch on the witch.
    void toSelection() {
        // One frame brings up the splash, 1.5 seconds run it out, and one more frame swaps in the
        // title, hence the 2 extra frames. A failed ASSERT in this helper leaves only the helper;
        // the calling test runs on.
        app_->step(frames(1.5) + 2);
        ASSERT_EQ(screen(), "StartScene");
        tap(witchMiddle());
        app_->step();
        ASSERT_EQ(screen(), "SelectScene");
    }
    // Needs a running title whose animation has loaded, as neither pointer is checked. The touch
    // bone's box is in the armature's own coordinates, so the point 4 units in from the box's
    // origin is converted to window coordinates before it can be tapped.
    Vec2 witchMiddle() {
        auto* title = screenAs<StartScene>();
        Armature* a = title->animation();
        const Rect box = a->bone(assets::kTitleTouchBone)->displayBoundingBox();
        return a->convertToWorldSpace(box.origin) + Vec2{4, 4};
    }
    Node* house(const char* path) {
        Node* n = screenAs<SelectScene>()->childByName("xuanze.csb");
        if (!n) {
            // When the layout root does not carry the expected name, it is recognised by having a
            // child called fangjian1. If no child has one, n stays null and the result is null.
            for (Node* c : screenAs<SelectScene>()->children()) {
                if (c->childByName("fangjian1")) n = c;
            }
        }
        std::string rest = path;
        // Takes one path segment per turn. "fangjian4/fangzi4_xuanze" first looks up fangjian4 and
        // leaves "fangzi4_xuanze"; that has no slash, so the whole of it is looked up and rest
        // becomes empty. A segment that is not found ends the walk with null.
        while (n && !rest.empty()) {
            const auto slash = rest.find('/');
            n = n->childByName(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return n;
    }
    // Whether the running screen shows the loading picture on top.
    bool loadingShown() {
        Scene* s = Stage::shared().runningScene();
        if (!s || s->children().empty()) return false;
        const auto& kids = s->children()[0]->children();
        // Looks only at direct children of the scene's first layer and matches by picture name. A
        // loading picture nested deeper would not count, and the drawing order is not checked.
        for (Node* k : kids) {
            if (auto* sp = dynamic_cast<Sprite*>(k); sp && sp->pictureName() == assets::kLoadingPicture) return true;
        }
        return false;
    }
};

TEST_F(Navigation, TheSplashLastsOneAndAHalfSecondsThenTheTitle) {
    const auto& navigation = support::RecordingNavigation::install();
    app_->step();
    EXPECT_EQ(screen(), "LogoMediator");
    EXPECT_EQ(navigation.titlesPrepared, 0) << "the splash's first frame only shows it";
    app_->step(frames(1.5)); // the title is asked for at exactly 1.5 s
    EXPECT_EQ(screen(), "LogoMediator");
    // Exactly one preparation, made while the splash is still the running screen, shows that the
    // reading ahead comes before the change of scene and is not repeated.
    EXPECT_EQ(navigation.titlesPrepared, 1) << "the title read ahead while the splash shows";
    app_->step();
    EXPECT_EQ(screen(), "StartScene");
    // The flag tells a first start from a return: it is false here and true once the home button
    // has led back to the title.
    EXPECT_FALSE(StartScene::_isNoStart);
}

TEST_F(Navigation, TouchesAndTheBackKeyDuringTheSplashDoNothing) {
    int asked = 0;
    HostBridge::shared().defineVoidMethod(kHostHelperClass, "showMessage", [&] { ++asked; });
    app_->step();
    tap({512, 384});
    app_->keyRelease(keys::kBack);
    app_->step();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(screen(), "LogoMediator");
    app_->step(frames(1.5));
    EXPECT_EQ(screen(), "StartScene"); // on time all the same
}

TEST_F(Navigation, OnlyATouchOnTheWitchLeadsOn) {
    app_->step(frames(1.5) + 2);
    tap({5, 5});
    app_->step(2);
    EXPECT_EQ(screen(), "StartScene");
    tap(witchMiddle());
    app_->step();
    EXPECT_EQ(screen(), "SelectScene");
}

struct HouseCase {
    const char* name;
    const char* touch;
    HouseIndex room;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter in
// failure messages; without it the struct would be printed as raw bytes.
void PrintTo(const HouseCase& c, std::ostream* os) { *os << c.name; }

class EnterHouse : public Navigation, public ::testing::WithParamInterface<HouseCase> {};

TEST_P(EnterHouse, ZoomsForASecondShowsTheLoadingPictureThenTheRoom) {
    // House 4 opens as a room only with all four flags true; with one of them false a dialog would
    // come up instead and no zoom would start.
    if (GetParam().room == HOUSE_PARTY) StartScene::isAllClean = StartScene::isInArray = StartScene::isFoodEnough =
        StartScene::isNoFoodAlert = true;
    toSelection();
    // Installed after the walk to the selection, so that the list compared below holds just what
    // the touch on the house asked for.
    const auto& navigation = support::RecordingNavigation::install();
    tap(middleOf(house(GetParam().touch)));
    app_->step();
    EXPECT_EQ(navigation.prepared, std::vector<HouseIndex>{GetParam().room}) << "read ahead from the touch on";
    // With the frame stepped above this makes one frame less than a second, so the loading picture
    // must still be absent. The next single frame completes the second and must show it, which
    // pins the moment to the frame.
    app_->step(frames(1) - 2);
    EXPECT_FALSE(loadingShown());
    app_->step();
    EXPECT_TRUE(loadingShown());
    app_->step(frames(0.2));
    EXPECT_EQ(screen(), "SelectScene");
    app_->step();
    EXPECT_EQ(screen(), "GameScene");
    EXPECT_EQ(GameScene::_houseIndex, GetParam().room);
    ASSERT_NE(GameScene::gameMediator, nullptr);
    EXPECT_EQ(Room_Arranging::_isParty, GetParam().room == HOUSE_PARTY);
}

// What a room reads ahead while its house zooms: the pages of atlases that
// are there, and picture files of its own that lie on no page (a picture
// on a page would be decoded twice, and is not shipped as a file).
TEST_P(EnterHouse, ReadsAheadItsPagesAndOnlyItsOwnLooseFiles) {
    const RoomPictures pictures = roomPictures(GetParam().room);
    for (const char* atlas : pictures.atlases) EXPECT_FALSE(Pictures::shared().pagesOfAtlas(atlas).empty()) << atlas;
    for (const char* file : pictures.files) {
        const auto picture = Pictures::shared().find(file);
        ASSERT_TRUE(picture.has_value()) << file;
        // A picture found on an atlas page would carry the page's texture, whose name differs from
        // the file's. Equal names therefore mean that the picture has a texture of its own.
        EXPECT_EQ(picture->texture->name(), file) << file << " lies on a page";
    }
}

// The last argument names each case after its house, so a failure reads "kitchen" rather than an
// index. GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Houses, EnterHouse,
                         ::testing::Values(HouseCase{"kitchen", "fangjian1/bg_fangzi1_xuanze", HOUSE_COOKING},
                                           HouseCase{"yard", "fangjian2/bg_fangzi2_xuanze", HOUSE_CLEARING},
                                           HouseCase{"shop", "fangjian3/bg_fangzi3_xuanze", HOUSE_SHOPPING},
                                           HouseCase{"party", "fangjian4/fangzi4_xuanze", HOUSE_PARTY}),
                         [](const ::testing::TestParamInfo<HouseCase>& c) { return std::string(c.param.name); });

struct HouseFourCase {
    bool food, clean, arranged, noFoodAlert;
    int dialog; // -1: the party opens
};

class HouseFour : public Navigation, public ::testing::WithParamInterface<HouseFourCase> {};

TEST_P(HouseFour, AnswersByTheFirstMissingStep) {
    const auto& c = GetParam();
    StartScene::isFoodEnough = c.food;
    StartScene::isAllClean = c.clean;
    StartScene::isInArray = c.arranged;
    StartScene::isNoFoodAlert = c.noFoodAlert;
    toSelection();
    // The hei_ picture of house 4 shows exactly when a dialog is due, so it must be hidden in the
    // one row that opens the party.
    EXPECT_EQ(house("fangjian4/fangzi4_xuanze/hei_fangzi4_xuanze")->isVisible(), c.dialog != -1);
    for (const std::string& page : Pictures::shared().pagesOfAtlas("dialog")) {
        EXPECT_EQ(TextureCache::shared().readsAhead(page), c.dialog != -1) << page << ": the dialog's page is read ahead";
    }
    tap(middleOf(house("fangjian4/fangzi4_xuanze")));
    Node* dialog = screenAs<SelectScene>()->childByTag(99);
    if (c.dialog < 0) {
        EXPECT_EQ(dialog, nullptr);
        app_->step(frames(1.2) + 2);
        EXPECT_EQ(screen(), "GameScene");
        EXPECT_EQ(GameScene::_houseIndex, HOUSE_PARTY);
    } else {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Room_Alert::alertIndex, c.dialog);
        EXPECT_NE(SelectScene::layerColor, nullptr);
        // Two seconds is longer than the 1.2 that entering a room takes, so a zoom started behind
        // the dialog would have changed the screen by now.
        app_->step(frames(2));
        EXPECT_EQ(screen(), "SelectScene"); // the houses stay still
    }
}

// The flags count in the order food, clean, arranged, noFoodAlert, and the first false one picks
// the dialog: 2, 3, 4 or 0. For example {true, false, false, false} and {true, false, true, true}
// both give 3, as the later flags no longer matter.
INSTANTIATE_TEST_SUITE_P(Flags, HouseFour,
                         ::testing::Values(HouseFourCase{false, false, false, false, 2}, HouseFourCase{false, true, true, true, 2},
                                           HouseFourCase{true, false, false, false, 3}, HouseFourCase{true, false, true, true, 3},
                                           HouseFourCase{true, true, false, false, 4}, HouseFourCase{true, true, false, true, 4},
                                           HouseFourCase{true, true, true, false, 0}, HouseFourCase{true, true, true, true, -1}));

struct DialogCase {
    bool food, clean, arranged; // the flags that bring up the dialog
    const char* button;
    HouseIndex room;
};

class DialogButtons : public Navigation, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogButtons, LeadToTheRoomThatFixesIt) {
    // isNoFoodAlert is left at its start value. The row with the other three flags true counts on
    // that value being false, since true would open the party and leave no dialog to press.
    StartScene::isFoodEnough = GetParam().food;
    StartScene::isAllClean = GetParam().clean;
    StartScene::isInArray = GetParam().arranged;
    toSelection();
    tap(middleOf(house("fangjian4/fangzi4_xuanze")));
    app_->step(frames(1)); // the box has grown to its size
    auto* dialog = dynamic_cast<Room_Alert*>(screenAs<SelectScene>()->childByTag(99));
    ASSERT_NE(dialog, nullptr);
    Node* button = GameOther::seekNodeByName(dialog, GetParam().button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    tap(middleOf(button));
    EXPECT_FALSE(dialog->isActive());
    tap(middleOf(button)); // a second press does nothing more
    // The dialog's way into a room has no one-second zoom, so a fifth of a second is enough here
    // where a touched house needs 1.2.
    app_->step(frames(0.2));
    EXPECT_EQ(screen(), "GameScene");
    EXPECT_EQ(GameScene::_houseIndex, GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogButtons,
                         ::testing::Values(DialogCase{false, false, false, "readytogo2_duihuakuang", HOUSE_COOKING},
                                           DialogCase{true, false, false, "readytogo2_duihuakuang", HOUSE_CLEARING},
                                           DialogCase{true, true, false, "readytogo2_duihuakuang", HOUSE_ARRANGING},
                                           DialogCase{true, true, true, "foodnoenough2_duihuakuang", HOUSE_COOKING}));

TEST_F(Navigation, ATouchBesideTheButtonsLeavesTheDialogOpen) {
    toSelection();
    tap(middleOf(house("fangjian4/fangzi4_xuanze")));
    app_->step(frames(1));
    auto* dialog = dynamic_cast<Room_Alert*>(screenAs<SelectScene>()->childByTag(99));
    ASSERT_NE(dialog, nullptr);
    tap({3, 3});
    EXPECT_TRUE(dialog->isActive());
    tap(middleOf(house("fangjian1/bg_fangzi1_xuanze"))); // nothing under the dialog reacts
    app_->step(frames(1.5));
    EXPECT_EQ(screen(), "SelectScene");
}

TEST_F(Navigation, TwoQuickTouchesOnTwoHousesCountOnce) {
    toSelection();
    // Finger down and up are sent by hand with a single frame after them, so the second house is
    // touched while the first is still zooming. The shop must win although the kitchen was touched
    // last.
    app_->touchDown(middleOf(house("fangjian3/bg_fangzi3_xuanze")));
    app_->touchUp(middleOf(house("fangjian3/bg_fangzi3_xuanze")));
    app_->step();
    tap(middleOf(house("fangjian1/bg_fangzi1_xuanze")));
    app_->step(frames(1.2) + 2);
    EXPECT_EQ(GameScene::_houseIndex, HOUSE_SHOPPING);
}

TEST_F(Navigation, BackHomeAndRefreshKeepTheProgress) {
    toSelection();
    // Both values are set by hand and read again at the very end, after a refresh, a trip home, a
    // second room and the way back to the houses.
    StartScene::isAllClean = true;
    GameOther::_dangaoCount = 3;
    tap(middleOf(house("fangjian2/bg_fangzi2_xuanze")));
    app_->step(frames(1.2) + 2);
    ASSERT_EQ(GameScene::_houseIndex, HOUSE_CLEARING);
    // Reads the static pointer at each call, so the check after the refresh sees the room of that
    // moment and not a pointer saved earlier.
    auto room = [] { return GameScene::gameMediator; };
    // The button is read from its static member when the call is made, after the previous press
    // has had its 1.2 seconds. Collecting the buttons beforehand could leave pointers to sprites
    // of a menu that is gone.
    auto pressMenu = [&](Sprite* button) {
        tap(button->worldPosition());
        app_->step(frames(1.2));
    };
    pressMenu(MenuLayer::XMenuSprite);
    pressMenu(MenuLayer::refreshMenuSprite);
    app_->step();
    EXPECT_EQ(screen(), "GameScene");
    EXPECT_EQ(GameScene::_houseIndex, HOUSE_CLEARING);
    ASSERT_NE(room(), nullptr);
    pressMenu(MenuLayer::XMenuSprite);
    pressMenu(MenuLayer::homeMenuSprite);
    EXPECT_EQ(screen(), "StartScene");
    EXPECT_TRUE(StartScene::_isNoStart);
    tap(witchMiddle());
    app_->step();
    tap(middleOf(house("fangjian1/bg_fangzi1_xuanze")));
    app_->step(frames(1.2) + 2);
    pressMenu(MenuLayer::backMenuSprite);
    EXPECT_EQ(screen(), "SelectScene");
    EXPECT_TRUE(StartScene::isAllClean);
    EXPECT_EQ(GameOther::_dangaoCount, 3);
}

TEST_F(Navigation, TheBackKeyOnlyAsksTheHostForItsMessage) {
    int asked = 0;
    HostBridge::shared().defineVoidMethod(kHostHelperClass, "showMessage", [&] { ++asked; });
    toSelection();
    app_->keyRelease(keys::kBack);
    app_->step();
    // One message per release, and the screen stays. The same key during the splash must give
    // none, as the splash test checks.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(screen(), "SelectScene");
    tap(middleOf(house("fangjian3/bg_fangzi3_xuanze")));
    app_->step(frames(1.2) + 2);
    app_->keyRelease(keys::kBack);
    app_->step();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(screen(), "GameScene");
}

// ---- one bad picture costs only itself ----------------------------------------

// The game on a copy of its assets with one file cut short, as a broken
// download or a full disk leaves it. Warnings and errors are kept.
class DamagedAssets : public Navigation {
protected:
    // Stays empty so that the base fixture does not launch on the undamaged assets. A test has to
    // call start() before it uses app_.
    void SetUp() override {}
    void start(const std::string& file) {
        assets_.cutShort(file, 100);
        // Set before the launch so that complaints made during start-up are kept too.
        setLogSink([this](LogPriority p, const std::string& tag, const std::string& m) {
            if (p != LogPriority::Debug) lines_.push_back(tag + ": " + m);
        });
        launch({1024, 768}, assets_.path().string());
    }
    void TearDown() override {
        // The sink writes into lines_ of this fixture, so it is taken out before the game is torn
        // down and can never outlive the list.
        setLogSink({});
        Navigation::TearDown();
    }
    // Counts lines and not mentions: a line that names the file twice still counts once.
    std::size_t linesNaming(const std::string& file) const {
        return static_cast<std::size_t>(
            std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(file) != std::string::npos; }));
    }
    // Walks to house 4 with the food missing: its dialog asks for the kitchen.
    void openHouseFourDialog() {
        toSelection();
        tap(middleOf(house("fangjian4/fangzi4_xuanze")));
        app_->step(frames(1)); // the box has grown to its size
    }

    support::AssetCopy assets_;
    std::vector<std::string> lines_;
};

struct BadPicture {
    const char* screen;
    const char* picture;
};

void PrintTo(const BadPicture& c, std::ostream* os) { *os << c.screen << " without " << c.picture; }

class OneBadPicture : public DamagedAssets, public ::testing::WithParamInterface<BadPicture> {};

// Each screen shows all but the bad picture, says which one once, and
// leads on as ever.
TEST_P(OneBadPicture, LeavesItsScreenUsable) {
    const std::string screenName = GetParam().screen;
    start(GetParam().picture);
    if (screenName == "title") {
        app_->step(frames(1.5) + 2);
        ASSERT_EQ(screen(), "StartScene");
        Armature* witch = screenAs<StartScene>()->animation();
        ASSERT_NE(witch, nullptr) << "the witch and her play button are there";
        // The bad picture leaves its display in place with size 0 by 0, so the bone and the rest
        // of the witch can still be used.
        EXPECT_EQ(witch->bone("shenti")->currentDisplay()->contentSize(), (Size{0, 0}));
        // Waits out the splash time a second time, which does no harm: the title stays until it is
        // touched.
        toSelection();
    } else if (screenName == "street") {
        toSelection();
        ASSERT_NE(house("fangjian1/bg_fangzi1_xuanze"), nullptr) << "the houses are there";
        EXPECT_EQ(house("jiedao_xuanze")->contentSize(), (Size{0, 0}));
        tap(middleOf(house("fangjian1/bg_fangzi1_xuanze")));
        app_->step(frames(1.2) + 2);
        EXPECT_EQ(screen(), "GameScene");
    } else {
        openHouseFourDialog();
        auto* dialog = dynamic_cast<Room_Alert*>(screenAs<SelectScene>()->childByTag(99));
        ASSERT_NE(dialog, nullptr) << "the dialog is there";
        EXPECT_EQ(GameOther::seekNodeByName(dialog, "bg_duihuakuang")->contentSize(), (Size{0, 0}));
        tap(middleOf(GameOther::seekNodeByName(dialog, "readytogo2_duihuakuang")));
        app_->step(frames(0.2) + 1);
        EXPECT_EQ(screen(), "GameScene");
        EXPECT_EQ(GameScene::_houseIndex, HOUSE_COOKING);
    }
    // Checked after the walk has gone on to the next screen, so a picture that is tried and
    // reported again on the way would make the count 2.
    EXPECT_EQ(linesNaming(GetParam().picture), 1u) << ::testing::PrintToString(lines_);
}

INSTANTIATE_TEST_SUITE_P(Screens, OneBadPicture,
                         ::testing::Values(BadPicture{"title", "shenti_start.png"},
                                           BadPicture{"street", "jiedao_xuanze.png"},
                                           BadPicture{"dialog", "bg_duihuakuang.png"}),
                         [](const ::testing::TestParamInfo<BadPicture>& c) { return std::string(c.param.screen); });

// An atlas page cut short: its pictures come from their own files, and one
// line names the page.
TEST_F(DamagedAssets, AnAtlasPageCutShortLeavesTheStreetWhole) {
    // Read from the built assets and not from the copy, since the page to damage must be known
    // before start() is called.
    std::ifstream in(std::string(WP_BUILT_ASSETS) + "/" + engine::kAtlasIndexFile);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::string problem;
    const auto index = decodeAtlasIndex(text, problem);
    ASSERT_TRUE(index.has_value()) << problem;
    std::string page;
    for (const AtlasPage& p : index->pages) {
        for (const AtlasFrame& f : p.frames) {
            if (f.picture == assets::kStreet) page = p.file;
        }
    }
    // Without a page that holds the street there would be nothing to damage, and the test would
    // prove nothing.
    ASSERT_FALSE(page.empty());
    start(page);
    toSelection();
    EXPECT_EQ(house("jiedao_xuanze")->contentSize(), (Size{1024, 240})) << "from its own file";
    EXPECT_EQ(linesNaming(page), 1u) << ::testing::PrintToString(lines_);
}

// A title whose witch cannot be loaded has no play button: any touch plays.
TEST_F(DamagedAssets, ATitleWithoutItsAnimationPlaysAtAnyTouch) {
    start(std::string(assets::kTitleAnimation) + ".ExportJson");
    app_->step(frames(1.5) + 2);
    ASSERT_EQ(screen(), "StartScene");
    EXPECT_EQ(screenAs<StartScene>()->animation(), nullptr);
    // The same corner point leaves a title with its witch where it is, so the change of screen
    // must come from the missing animation.
    tap({5, 5});
    app_->step();
    EXPECT_EQ(screen(), "SelectScene");
}

// A dialog that cannot be built at all lays no shade, and the houses answer.
TEST_F(DamagedAssets, ADialogThatCannotBeBuiltLeavesTheStreetAnswering) {
    start(assets::kDialogLayout);
    openHouseFourDialog();
    EXPECT_EQ(screenAs<SelectScene>()->childByTag(99), nullptr);
    EXPECT_EQ(SelectScene::layerColor, nullptr) << "no shade without its dialog";
    EXPECT_EQ(linesNaming(assets::kDialogLayout), 1u) << ::testing::PrintToString(lines_);
    // The same touch is swallowed while a dialog is open; here it must lead into the kitchen.
    tap(middleOf(house("fangjian1/bg_fangzi1_xuanze")));
    app_->step(frames(1.2) + 2);
    EXPECT_EQ(screen(), "GameScene");
    EXPECT_EQ(GameScene::_houseIndex, HOUSE_COOKING);
}

} // namespace
