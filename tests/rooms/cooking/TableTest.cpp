// The table's counts and what the kitchen hands on when it is left: the
// food flag for the party and the look of the finished food for the next
// visit.

#include <algorithm>
#include <cmath>
#include <utility>

#include "KitchenRun.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/Progress.h"

namespace kitchentest {
namespace {

using progress::GameOther;
using progress::StartScene;

using KitchenTable = KitchenRun;

TEST_F(KitchenTable, TheCakeCountStopsAtNine) {
    GameOther::_dangaoCount = 9;
    openKitchen();
    EXPECT_TRUE(shown(rootChild(assets::kCakeCopy))) << "a made food shows its copy";
    makeCake();
    EXPECT_EQ(GameOther::_dangaoCount, 9);
    EXPECT_TRUE(shown(rootChild(assets::kCakeBadge)->childByName(assets::kBadgeDigits[9])));
}

TEST_F(KitchenTable, LeavingRemembersTheCakeAndABuiltKitchenShowsItAgain) {
    makeCake();
    leaveKitchen();
    openKitchen();
    Node* copy = rootChild(assets::kCakeCopy);
    std::vector<int> visible;
    for (Node* c : copy->children()) {
        if (c->isVisible()) visible.push_back(c->tag());
    }
    EXPECT_FALSE(StartScene::dangaoNodeVector.empty());
    EXPECT_EQ(visible, StartScene::dangaoNodeVector);
    EXPECT_TRUE(shown(copy));
    EXPECT_FALSE(shown(rootChild(assets::kCakeWaiting)));
}

// A tapping hand's fingertip (the top middle of the hand) is on the middle of `thing`.
bool tapsOn(Node* thing) {
    Node* hand = dynamic_cast<Room_Cooking*>(GameScene::gameMediator)->childByTag(::GameOther::kTapHandUpTag);
    if (!hand || !thing) return false;
    const Vec2 tip = hand->position() + Vec2{0, hand->contentSize().height * hand->scaleY() / 2};
    const Vec2 off = tip - thing->worldPosition();
    return std::fabs(off.x) < 1 && std::fabs(off.y) < 1;
}

// At the table a hand taps the next food to make: at first the cake
// waiting on its plate, once the cake is made the ice cream's cup; none
// while a recipe runs. A child who stops is shown it again and again.
TEST_F(KitchenTable, AHandTapsTheNextFoodToMake) {
    wait(1.6);
    EXPECT_TRUE(tapsOn(rootChild(assets::kCakeWaiting)));
    makeCake();
    wait(0.3);
    EXPECT_TRUE(tapsOn(rootChild(assets::kIceCreamPlace)));
    tap({512, 700}); // the wall: the hand goes
    EXPECT_EQ(room()->childByTag(::GameOther::kTapHandUpTag), nullptr);
    wait(5.9);
    EXPECT_EQ(room()->childByTag(::GameOther::kTapHandUpTag), nullptr);
    wait(0.2);
    EXPECT_TRUE(tapsOn(rootChild(assets::kIceCreamPlace))) << "six seconds without a touch";
    wait(6.1);
    EXPECT_TRUE(tapsOn(rootChild(assets::kIceCreamPlace))) << "and again";
    choose(assets::kTableTeapot, 2);
    EXPECT_EQ(room()->childByTag(::GameOther::kTapHandUpTag), nullptr) << "the touch took it away";
}

// The child leaves as soon as the cake is done, while it still flies to
// the table: it is counted and the party gets it all the same.
TEST_F(KitchenTable, ACakeStillOnItsWayWhenTheKitchenIsLeftIsMade) {
    creamReady();
    frost();
    toppings();
    wait(1.5);
    ASSERT_EQ(room()->step(), 31) << "the finish has started";
    ASSERT_EQ(GameOther::_dangaoCount, 0) << "still flying";
    leaveKitchen();
    EXPECT_EQ(GameOther::_dangaoCount, 1);
    EXPECT_FALSE(StartScene::dangaoNodeVector.empty());
    openKitchen();
    EXPECT_TRUE(shown(rootChild(assets::kCakeCopy)));
    EXPECT_TRUE(shown(rootChild(assets::kCakeBadge)->childByName(assets::kBadgeDigits[1])));
}

// A food is chosen while the last one still flies to the table, the same
// food again or another: the flying one lands at once, counted, and the
// chosen recipe starts as from a quiet table (its first item is hinted and
// goes in, the next is hinted).
struct ChosenInFlight {
    const char* name;
    bool cakeFlies; // else the cookies
    const char* place;
    const char* recipe;
    const char* first;
    const char* second;
    const char* target;
    double slide;
};

void PrintTo(const ChosenInFlight& c, std::ostream* os) { *os << c.name; }

class ChoosingWhileAFoodFlies : public KitchenRun, public ::testing::WithParamInterface<ChosenInFlight> {
protected:
    // The item of the recipe's first page, or anywhere in it (the tea has no pages).
    static Node* item(const char* recipeName, const char* name) {
        Node* page = in(recipeName, assets::kKitchenPages[0]);
        Node* onPage = page ? page->childByName(name) : nullptr;
        return onPage ? onPage : in(recipeName, name);
    }
};

TEST_P(ChoosingWhileAFoodFlies, LandsItAndStartsTheChosenRecipe) {
    const ChosenInFlight& c = GetParam();
    int& flying = c.cakeFlies ? GameOther::_dangaoCount : GameOther::_quqiCount;
    if (c.cakeFlies) {
        creamReady();
        frost();
        toppings();
    } else {
        cookiesToThePlate(0);
        for (int jam = 0; jam < 3; ++jam) spreadJam(jam, 0, jam);
    }
    while (room()->step() != 31) app_->step();
    wait(c.cakeFlies ? 1.6 : 0.2); // the cake's place has slid onto the screen
    ASSERT_EQ(flying, 0) << "still flying";
    tap(middleOf(rootChild(c.place)));
    EXPECT_EQ(flying, 1);
    EXPECT_TRUE(shown(rootChild(c.cakeFlies ? assets::kCakeCopy : assets::kCookieCopy)));
    wait(c.slide);
    EXPECT_EQ(room()->step(), 32);
    ASSERT_TRUE(shown(recipe(c.recipe)));
    ASSERT_TRUE(wobbles(item(c.recipe, c.first)));
    drag(item(c.recipe, c.first), in(c.recipe, c.target));
    wait(2.4);
    EXPECT_TRUE(wobbles(item(c.recipe, c.second)));
    EXPECT_EQ(flying, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChoosingWhileAFoodFlies,
    ::testing::Values(ChosenInFlight{"cookiesAgain", false, assets::kCookiePlace, assets::kCookieRecipe, assets::kEggBasket,
                                     assets::kWheatFlour, assets::kKitchenBowl, 0.1},
                      ChosenInFlight{"teaAfterCookies", false, assets::kTableTeapot, assets::kTeaRecipe,
                                     assets::kTeaLeafCup, assets::kTeaWater, assets::kPot, 0.1},
                      ChosenInFlight{"cakeAgain", true, assets::kCakePlace, assets::kCakeRecipe, assets::kEggBasket,
                                     assets::kFlour, assets::kKitchenBowl, 2.1}),
    [](const ::testing::TestParamInfo<ChosenInFlight>& c) { return std::string(c.param.name); });

struct Counts {
    int cake, iceCream, cookies, juice, tea;
    bool enough;
};

class LeavingTheKitchen : public KitchenRun, public ::testing::WithParamInterface<Counts> {};

TEST_P(LeavingTheKitchen, SaysWhetherEveryFoodIsMade) {
    const Counts& c = GetParam();
    GameOther::_dangaoCount = c.cake;
    GameOther::_bingjilingCount = c.iceCream;
    GameOther::_quqiCount = c.cookies;
    GameOther::_guozhCount = c.juice;
    GameOther::_chayeCount = c.tea;
    leaveKitchen();
    EXPECT_EQ(StartScene::isFoodEnough, c.enough);
}

INSTANTIATE_TEST_SUITE_P(Counts, LeavingTheKitchen,
                         ::testing::Values(Counts{1, 1, 1, 1, 1, true}, Counts{9, 2, 1, 3, 1, true},
                                           Counts{1, 1, 1, 1, 0, false}, Counts{0, 1, 1, 1, 1, false}));

TEST_F(KitchenTable, AllFiveFoodsMadeAndTheKitchenLeftMakeTheFoodEnough) {
    makeCake();
    makeIceCream();
    makeCookies();
    makeJuice();
    makeTea();
    for (int count : {GameOther::_dangaoCount, GameOther::_bingjilingCount, GameOther::_quqiCount, GameOther::_guozhCount,
                      GameOther::_chayeCount}) {
        EXPECT_EQ(count, 1);
    }
    EXPECT_FALSE(StartScene::isFoodEnough);
    tap({512, 700}); // the wall
    wait(6.1);
    EXPECT_TRUE(tapsOn(MenuLayer::backMenuSprite)) << "all five made: the way out";
    leaveKitchen();
    EXPECT_TRUE(StartScene::isFoodEnough);
    for (auto* look : {&StartScene::dangaoNodeVector, &StartScene::bingjilingNodeVector, &StartScene::bingganNodeVector,
                       &StartScene::guozhiNodeVector}) {
        EXPECT_FALSE(look->empty());
    }
    // With the yard clean and the party room decorated, the next visit lets the party start.
    StartScene::isAllClean = StartScene::isInArray = true;
    openKitchen();
    EXPECT_TRUE(StartScene::isNoFoodAlert);
    // Each food's copy shows again as it was left.
    for (const char* copy : {assets::kCakeCopy, assets::kIceCreamCopy, assets::kCookieCopy, assets::kJuiceCopy}) {
        EXPECT_TRUE(shown(rootChild(copy))) << copy;
    }
}

// The cookie plate stands at the front of the table, the ice cream behind
// it: the ice cream's foot is on the table's back half and the plate,
// empty or made, is drawn over it.
TEST_F(KitchenTable, TheCookiePlateStandsInFrontOfTheIceCream) {
    auto drawOrder = [](const char* name) {
        const auto& all = root()->children();
        Node* n = rootChild(name);
        return std::make_pair(n->localZOrder(), std::find(all.begin(), all.end(), n) - all.begin());
    };
    for (const char* iceCream : {assets::kIceCreamPlace, assets::kIceCreamCopy}) {
        const Rect plate = windowBox(rootChild(assets::kCookiePlace));
        EXPECT_GT(windowBox(rootChild(iceCream)).minY(), plate.minY() + plate.size.height / 2) << iceCream;
        for (const char* cookies : {assets::kCookiePlace, assets::kCookiesWaiting, assets::kCookieCopy}) {
            EXPECT_LT(drawOrder(iceCream), drawOrder(cookies)) << cookies << " over " << iceCream;
        }
    }
}

TEST_F(KitchenTable, EnteringWithTheOtherStepsDoneLetsThePartyStart) {
    StartScene::isAllClean = StartScene::isInArray = StartScene::isFoodEnough = true;
    openKitchen();
    EXPECT_TRUE(StartScene::isNoFoodAlert);
}

TEST_F(KitchenTable, TheBackKeyAsksTheHostForItsMessage) {
    int asked = 0;
    HostBridge::shared().defineVoidMethod(kHostHelperClass, "showMessage", [&] { ++asked; });
    app_->keyRelease(keys::kBack);
    app_->step();
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace kitchentest
