// The shop as a player meets it: the locked shop with only the teapot to
// buy, the open shop whose shelves scroll, the basket that takes the goods
// of the list, and the way out after the tenth.

#include "ShopFixture.h"
#include "../../support/RecordingNavigation.h"
#include "assets/shopping/names.h"
#include "toolkit/GameOther.h"

namespace shoptest {
namespace {

bool isGrey(Sprite* s) { return s->program() && s->program() != ShaderProgram::standardTextured(); }

// ---- locked --------------------------------------------------------------------

using LockedShop = ShopRun;

TEST_F(LockedShop, OpensWithOnlyTheTeapotInColourTheCoverAndTheHandToTheBasket) {
    for (Node* g : shelves()->children()) {
        EXPECT_EQ(isGrey(dynamic_cast<Sprite*>(g)), g->name() != assets::kTeapotNode) << g->name();
    }
    EXPECT_TRUE(cover()->isVisible());
    EXPECT_NE(room()->childByTag(GameOther::kSlidingHandTag), nullptr);
    EXPECT_EQ(Room_Shopping::babyArmature->animation().currentMovementIndex(), 1);
    for (std::size_t i = 0; i < assets::kListGoodNodes.size(); ++i) {
        EXPECT_EQ(bone(assets::kListBasketBones[i])->scale(), 0) << assets::kListBasketBones[i] << " is empty";
        EXPECT_FALSE(tick(i)->isVisible());
    }
}

// A grey good takes the touch (the shelves do not get it) and cannot be
// picked up; a grey good of the list is not bought even on the basket.
TEST_F(LockedShop, AGreyGoodTakesTheTouchAndDoesNothing) {
    for (const char* name : {"dangaojia_shangcheng", "hua_shangcheng"}) {
        const float x = shelvesX();
        drag(middleOf(good(name)), basket());
        EXPECT_EQ(room()->dropIcon(), nullptr) << name;
        EXPECT_TRUE(good(name)->isVisible()) << name;
        EXPECT_EQ(shelvesX(), x);
    }
    EXPECT_EQ(room()->purchases(), 0);
    EXPECT_EQ(room()->childByTag(GameOther::kSlidingHandTag), nullptr) << "the first touch takes the hand away";
}

// The hand is a small child's only hint until the teapot is bought: a touch
// takes it away, and it comes back two seconds after a touch that bought
// nothing, on a good or on the empty floor; never once the teapot is bought.
TEST_F(LockedShop, TheHandComesBackAfterATouchThatBoughtNothing) {
    auto hand = [&] { return room()->childByTag(GameOther::kSlidingHandTag); };
    for (Vec2 at : {middleOf(good("hua_shangcheng")), kFloor}) {
        tap(at);
        EXPECT_EQ(hand(), nullptr);
        app_->step(frames(2) - 2);
        EXPECT_EQ(hand(), nullptr);
        app_->step(2);
        EXPECT_NE(hand(), nullptr);
    }
    dropInBasket(assets::kTeapotNode);
    app_->step(frames(3));
    EXPECT_EQ(hand(), nullptr);
}

TEST_F(LockedShop, TheBackKeyAsksTheHostForItsMessage) {
    int asked = 0;
    HostBridge::shared().defineVoidMethod(kHostHelperClass, "showMessage", [&] { ++asked; });
    app_->keyRelease(keys::kBack);
    app_->step();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(screen(), "GameScene");
}

TEST_F(LockedShop, SwipesDoNothing) {
    const float x = shelvesX();
    drag(kFloor, kFloor + Vec2{-300, 0}, 6); // a quick one, that would glide
    app_->step(frames(1));
    EXPECT_EQ(shelvesX(), x);
    EXPECT_EQ(shelves()->numberOfRunningActions(), 0u);
}

TEST_F(LockedShop, TheTeapotInTheBasketOpensTheShopWhenItLands) {
    audio_->takeCalls();
    dropInBasket(assets::kTeapotNode);
    EXPECT_FALSE(good(assets::kTeapotNode)->isVisible()) << "bought once, it stays off its shelf";
    EXPECT_TRUE(tick(0)->isVisible());
    EXPECT_EQ(room()->purchases(), 1);
    EXPECT_FALSE(StreetMediator::isCanTouchMove) << "still in the air";
    EXPECT_EQ(bone("Layer14")->scale(), 0);

    app_->step(frames(0.7) + 1);
    EXPECT_TRUE(StreetMediator::isCanTouchMove);
    EXPECT_EQ(bone("Layer14")->scale(), 1) << "the teapot shows in the basket";
    EXPECT_EQ(Room_Shopping::babyArmature->animation().currentMovementIndex(), 0);
    EXPECT_FALSE(cover()->isVisible());
    for (Node* g : shelves()->children()) EXPECT_FALSE(isGrey(dynamic_cast<Sprite*>(g))) << g->name();
    EXPECT_GT(shelves()->numberOfRunningActions(), 0u) << "the shelves pan";
    bool caught = false;
    for (const auto& c : audio_->takeCalls()) caught |= c.file == assets::kLandingEffect;
    EXPECT_TRUE(caught);
}

// ---- the open shop's shelves ------------------------------------------------------

TEST_F(OpenShop, ThePanGoesOnUntilTheNextTouchThenStopsForGood) {
    const float before = shelvesX();
    app_->step(frames(2));
    EXPECT_LT(shelvesX(), before) << "panning towards the far end";
    tap(kFloor);
    const float stopped = shelvesX();
    app_->step(frames(5));
    EXPECT_EQ(shelvesX(), stopped);
    EXPECT_EQ(shelves()->numberOfRunningActions(), 0u);
}

struct Swipe {
    const char* name;
    float startX;
    std::vector<float> moves; // one a frame
    float endX;
};

void PrintTo(const Swipe& s, std::ostream* os) { *os << s.name; }

class OpenShopSwipe : public OpenShop, public ::testing::WithParamInterface<Swipe> {};

TEST_P(OpenShopSwipe, EndsWhereTheGlideAndTheBoundsLeaveIt) {
    Vec2 at = kFloor;
    app_->touchDown(at);
    app_->step(); // the touch stops the pan
    shelves()->setPosition(GetParam().startX, shelves()->position().y);
    for (float dx : GetParam().moves) {
        at = at + Vec2{dx, 0};
        app_->touchMove(at);
        app_->step();
    }
    app_->touchUp(at);
    app_->step(frames(1));
    EXPECT_FLOAT_EQ(shelvesX(), GetParam().endX);
}

// Bounds for shelves 2048 wide: 1024 - 1024 = 0 and 958.
INSTANTIATE_TEST_SUITE_P(Swipes, OpenShopSwipe,
                         ::testing::Values(Swipe{"a_25_point_swipe_glides_300_more", 400, {25}, 400 + 25 + 300},
                                           Swipe{"a_slow_swipe_stops_dead", 400, {10, 10}, 420},
                                           Swipe{"held_at_the_right_end", 900, {30, 30, 30}, 958},
                                           Swipe{"held_at_the_left_end", 20, {-30, -30}, 0},
                                           // 725, then 24, 23, ... 13 more: 947; the 12 would reach 959
                                           Swipe{"a_glide_stops_one_step_short_of_the_bound", 700, {25}, 947}),
                         [](const ::testing::TestParamInfo<Swipe>& c) { return std::string(c.param.name); });

// ---- the basket ---------------------------------------------------------------------

TEST_F(OpenShop, AGoodDroppedOutsideTheBasketFliesBackToItsShelf) {
    bringIntoView("kafeibei_shangcheng");
    const float x = shelvesX();
    drag(middleOf(good("kafeibei_shangcheng")), {900, 600});
    EXPECT_EQ(shelvesX(), x) << "a drag that starts on a good does not swipe the shelves";
    EXPECT_FALSE(good("kafeibei_shangcheng")->isVisible()) << "its copy is on the way back";
    app_->step(frames(0.3) + 1);
    EXPECT_TRUE(good("kafeibei_shangcheng")->isVisible());
    EXPECT_EQ(room()->dropIcon(), nullptr);
    EXPECT_FALSE(tick(*shop::placeOnList("kafeibei_shangcheng"))->isVisible());
    EXPECT_EQ(room()->purchases(), 1);
}

// The whole drawn glass takes the finger, not only its stem: a child takes
// it by the bowl as often as by the foot.
TEST_F(OpenShop, TheGlassIsTakenByItsBowlItsStemOrItsFoot) {
    const std::string glass = "gaojiaobei_shangcheng";
    tap(kFloor); // the pan stops: a touch that missed the glass would swipe
    bringIntoView(glass);
    const struct {
        const char* part;
        Vec2 at; // in the picture, from its bottom-left corner (90 x 160)
    } parts[] = {{"rim", {45, 138}}, {"bowl", {45, 105}}, {"bowl's left side", {24, 118}}, {"stem", {45, 45}}, {"foot", {30, 10}}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        const Vec2 from = good(glass)->convertToWorldSpace(p.at);
        const float x = shelvesX();
        app_->touchDown(from);
        app_->step();
        app_->touchMove(from + Vec2{-10, -10});
        app_->step();
        EXPECT_NE(room()->dropIcon(), nullptr) << "the glass is in hand";
        app_->touchMove({900, 600});
        app_->step();
        app_->touchUp({900, 600});
        app_->step(frames(0.4));
        EXPECT_EQ(shelvesX(), x) << "the shelves stay";
        EXPECT_TRUE(good(glass)->isVisible()) << "back on its shelf";
    }
}

TEST_F(OpenShop, TheBasketRefusesAGoodThatIsNotOnTheListAndShakesNo) {
    bringIntoView("dangaojia_shangcheng");
    drag(middleOf(good("dangaojia_shangcheng")), basket());
    app_->step(frames(0.1));
    EXPECT_NE(bone(assets::kBasketBone)->rotation(), 0) << "the basket shakes";
    app_->step(frames(0.5));
    EXPECT_TRUE(good("dangaojia_shangcheng")->isVisible()) << "back on its shelf";
    EXPECT_EQ(bone(assets::kBasketBone)->rotation(), 0);
    EXPECT_EQ(room()->purchases(), 1);
}

// ---- the way out ----------------------------------------------------------------------

class TheTenthGood : public OpenShop {
protected:
    // Buys every good of the list but the last two.
    void buyAllButTwo() {
        for (std::size_t i = 1; i + 2 < assets::kListGoodNodes.size(); ++i) buy(assets::kListGoodNodes[i]);
    }
    // Steps until the good shows in the basket.
    void untilLanded(const char* basketBone) {
        for (int f = 0; f < frames(1) && bone(basketBone)->scale() == 0; ++f) app_->step();
        ASSERT_EQ(bone(basketBone)->scale(), 1);
    }
    void expectLeavingExactlyOneSecondLater() {
        app_->step(frames(1) - 1);
        EXPECT_FALSE(leaving());
        app_->step();
        EXPECT_TRUE(leaving());
        app_->step(frames(0.2) + 1);
        EXPECT_EQ(screen(), "GameScene");
        EXPECT_EQ(GameScene::_houseIndex, HOUSE_ARRANGING);
    }
};

TEST_F(TheTenthGood, LeavesForTheDecoratingRoomExactlyOneSecondAfterItLands) {
    buyAllButTwo();
    buy(assets::kListGoodNodes[8]);
    EXPECT_FALSE(leaving());
    const auto& navigation = support::RecordingNavigation::install();
    dropInBasket(assets::kListGoodNodes[9]);
    EXPECT_EQ(room()->purchases(), 10);
    EXPECT_TRUE(navigation.prepared.empty());
    untilLanded(assets::kListBasketBones[9]);
    EXPECT_EQ(navigation.prepared, std::vector<HouseIndex>{HOUSE_ARRANGING}) << "read ahead from the landing on";
    for (std::size_t i = 0; i < assets::kListGoodNodes.size(); ++i) {
        EXPECT_TRUE(tick(i)->isVisible()) << assets::kListGoodNodes[i];
        EXPECT_EQ(bone(assets::kListBasketBones[i])->scale(), 1) << assets::kListGoodNodes[i];
    }
    EXPECT_FALSE(leaving()) << "not at the landing itself";
    expectLeavingExactlyOneSecondLater();
}

// With the ninth still in the air when the tenth is dropped, the room
// still waits for the tenth to land, and leaves once.
TEST_F(TheTenthGood, TwoGoodsInTheAirLeaveOnceAfterTheLastLands) {
    buyAllButTwo();
    const std::string ninth(assets::kListGoodNodes[8]), tenth(assets::kListGoodNodes[9]);
    bringIntoView(ninth);
    bringIntoView(tenth);
    drag(middleOf(good(ninth)), basket(), 12);
    drag(middleOf(good(tenth)), basket(), 12);
    untilLanded(assets::kListBasketBones[8]);
    EXPECT_EQ(bone(assets::kListBasketBones[9])->scale(), 0) << "the tenth is still in the air";
    untilLanded(assets::kListBasketBones[9]);
    expectLeavingExactlyOneSecondLater();
}

} // namespace
} // namespace shoptest
