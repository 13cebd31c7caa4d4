// The jam cookies: the tin chosen, the dough baked on the stove, turned out
// onto the plate and spread with three jams, each on any cookie.

#include <array>

#include "KitchenRun.h"
#include "toolkit/GameOther.h"
#include "toolkit/Progress.h"

namespace kitchentest {
namespace {

// The helpers look nodes up under the cookie recipe, because the cake recipe has parts of the same
// name, such as the bowl.
class Cookies : public KitchenRun {
protected:
    static Node* part(const char* name) { return in(assets::kCookieRecipe, name); }
    static Node* plate() { return part(assets::kCookiePlate); }
    static Node* onPlate(const char* name) { return plate()->childByName(name); }
    // The names lie in threes, one group for each tin: tin 1, place 2 is entry 1 * 3 + 2 = 5.
    static const char* cookie(int tin, int place) { return assets::kPlateCookies[static_cast<std::size_t>(tin * 3 + place)]; }
    // Here the groups go by jam, whatever the tin: kind 2 on place 0 is entry 6.
    static const char* jam(int kind, int place) { return assets::kPlateJams[static_cast<std::size_t>(kind * 3 + place)]; }
};

TEST_F(Cookies, AreMadeOnTheTableHalfWithTheMixerBroughtOver) {
    const float before = rootChild(assets::kKitchenMixer)->position().x;
    choose(assets::kCookiePlace, 0.1);
    EXPECT_FLOAT_EQ(root()->position().x, room()->tableX()) << "no sliding";
    // The offset is the distance from the cake's bowl to the cookies' bowl. With the bowls at 500
    // and 300 it would be -200, and the mixer, which stands ready for the cake, has to move by
    // just that much.
    EXPECT_FLOAT_EQ(room()->cookieOffsetX(), part(assets::kKitchenBowl)->position().x -
                                                  in(assets::kCakeRecipe, assets::kKitchenBowl)->position().x);
    EXPECT_FLOAT_EQ(rootChild(assets::kKitchenMixer)->position().x, before + room()->cookieOffsetX());
    EXPECT_TRUE(wobbles(onPageOf(assets::kCookieRecipe, 1, assets::kEggBasket)));
    intoBowl(assets::kCookieRecipe, {assets::kEggBasket, assets::kWheatFlour, assets::kMilk, assets::kSugar});
    EXPECT_EQ(room()->step(), 14);
    EXPECT_FLOAT_EQ(rootChild(assets::kFlourMarker)->position().x, in(assets::kCakeRecipe, assets::kKitchenBowl)->position().x + 102)
        << "the markers are back where the cake pours";
    mixIn(assets::kCookieRecipe);
    EXPECT_EQ(room()->step(), 2);
    // The mixer goes back once the dough is mixed, or the next recipe would find it shifted.
    EXPECT_FLOAT_EQ(rootChild(assets::kKitchenMixer)->position().x, before);
}

TEST_F(Cookies, TheSecondTinGrapeJamOnTheThirdCookieAndWhatTheTableKeeps) {
    choose(assets::kCookiePlace, 0.1);
    intoBowl(assets::kCookieRecipe, {assets::kEggBasket, assets::kWheatFlour, assets::kMilk, assets::kSugar});
    mixIn(assets::kCookieRecipe);
    wait(1.6);
    for (const char* choice : assets::kCookieTinChoices) EXPECT_TRUE(shown(part(choice)));
    EXPECT_NE(room()->childByTag(::GameOther::kTapHandUpTag), nullptr) << "a hand taps a tin: they can be chosen";
    tap({512, 700}); // the wall: the hand goes, and comes back after a while
    wait(6.1);
    EXPECT_NE(room()->childByTag(::GameOther::kTapHandUpTag), nullptr) << "the tins are shown again";
    tap(middleOf(part(assets::kCookieTinChoices[1])));
    wait(0.7);
    for (const char* choice : assets::kCookieTinChoices) EXPECT_FALSE(shown(part(choice)));
    EXPECT_TRUE(shown(part(assets::kCookieTins[1])));
    EXPECT_EQ(room()->mouldName(), assets::kCookieTins[1]);
    EXPECT_EQ(room()->mouldIndex(), 1);

    drag(part(assets::kKitchenBowl), part(assets::kCookieTins[1]));
    Node* tin = part(assets::kCookieTins[1]);
    // The middle blob first, then the left, then the right.
    auto scaleOf = [tin](int blob) { return tin->childByName(assets::kCookieDough[static_cast<std::size_t>(blob)])->scale(); };
    while (scaleOf(1) < 1) app_->step();
    // Stepping frame by frame stops right as the middle blob is full. The left one may have just
    // begun to grow, hence the small allowance, while the right one must still be at exactly 0.
    EXPECT_LT(scaleOf(0), 0.1f);
    EXPECT_EQ(scaleOf(2), 0);
    while (scaleOf(0) < 1) app_->step();
    EXPECT_LT(scaleOf(2), 0.1f);
    wait(1);
    EXPECT_EQ(room()->step(), 15);

    tap(middleOf(rootChild(assets::kStoveSwitch)));
    wait(3);
    // This tap comes too early, at about 3 s, and must be ignored. After 1.1 s more the cookies
    // are baked, and the same tap then turns the stove off and moves on to step 17.
    tap(middleOf(rootChild(assets::kStoveSwitchOn)));
    EXPECT_EQ(room()->step(), 15) << "not before 4 s";
    wait(1.1);
    EXPECT_EQ(room()->step(), 16);
    for (const char* baked : assets::kCookiesBaked) EXPECT_TRUE(shown(tin->childByName(baked)));
    tap(middleOf(rootChild(assets::kStoveSwitchOn)));
    EXPECT_EQ(room()->step(), 17);
    EXPECT_TRUE(shown(plate()));
    EXPECT_FALSE(shown(rootChild(assets::kFlame)));

    drag(tin, plate());
    wait(1.7);
    EXPECT_EQ(room()->step(), 18);
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(shown(onPlate(cookie(1, p))));
    EXPECT_TRUE(shown(part(assets::kKitchenPages[1])));

    // The spatula's copy shows only the jam of the jar it was dipped in.
    spreadJam(0, 1, 0);
    Node* grape = onPageOf(assets::kCookieRecipe, 2, assets::kCookieJamJars[1]);
    app_->touchDown(middleOf(grape));
    app_->step();
    // The small move turns the press into a drag; only then is there a copy of the spatula to look
    // at.
    app_->touchMove(middleOf(grape) + Vec2{0, -20});
    app_->step();
    ASSERT_NE(room()->dropIcon(), nullptr);
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(room()->dropIcon()->childByName(assets::kCookieSpatulaJams[j])->isVisible(), j == 1);
    }
    // Let go at the jar, away from the cookies, so this dip spreads nothing and the grape jam is
    // still to be used.
    app_->touchUp(middleOf(grape));
    app_->step();
    wait(0.4);
    spreadJam(1, 1, 2);
    EXPECT_TRUE(shown(onPlate(jam(1, 2)))) << "grape on the third cookie";
    EXPECT_EQ(room()->step(), 18) << "orange and grape do not finish";
    // Each pair of jam and place has its own node, entries 5 and 8 here, so the second jam does
    // not replace the first. The middle cookie stays bare, and the step moves on all the same.
    spreadJam(2, 1, 2); // two jams on one cookie
    EXPECT_TRUE(shown(onPlate(jam(2, 2))));
    EXPECT_TRUE(shown(onPlate(jam(1, 2))));
    EXPECT_EQ(room()->step(), 19);
    wait(1.6);
    EXPECT_EQ(room()->step(), 31) << "2 s after the strawberry";
    wait(1.3);
    EXPECT_EQ(progress::GameOther::_quqiCount, 1);
    Node* copy = rootChild(assets::kCookieCopy);
    ASSERT_TRUE(shown(copy));
    std::vector<int> shownOnCopy;
    for (std::size_t i = 0; i < copy->children().size(); ++i) {
        // Copy and plate are compared child by child, so their children must stand in the same
        // order. The tags of the visible ones are gathered in that order too, and leaving the
        // kitchen must store the same list.
        EXPECT_EQ(copy->children()[i]->isVisible(), plate()->children()[i]->isVisible()) << i;
        if (copy->children()[i]->isVisible()) shownOnCopy.push_back(copy->children()[i]->tag());
    }
    leaveKitchen();
    EXPECT_EQ(progress::StartScene::bingganNodeVector, shownOnCopy);
}

// A child may touch a tin as soon as it shows: the choice is made then, the
// tins still to come stay away, and a tin touched while the others slide
// off changes nothing.
TEST_F(Cookies, ATinChosenAsItSlidesInIsTheOnlyOne) {
    choose(assets::kCookiePlace, 0.1);
    std::array<Vec2, 3> places;
    // Taken before the tins slide in, as the rest places they must return to at the end.
    for (std::size_t t = 0; t < 3; ++t) places[t] = part(assets::kCookieTinChoices[t])->position();
    intoBowl(assets::kCookieRecipe, {assets::kEggBasket, assets::kWheatFlour, assets::kMilk, assets::kSugar});
    mixIn(assets::kCookieRecipe);
    wait(0.3); // the first tin is on its way in
    // The tin is still moving, so its middle is read at the moment of the tap.
    tap(middleOf(part(assets::kCookieTinChoices[0])));
    wait(0.35);
    ASSERT_TRUE(shown(part(assets::kCookieTins[0])));
    // The first tin is already chosen by now; this late touch must neither show the second tin nor
    // change the mould's name.
    tap(middleOf(part(assets::kCookieTinChoices[1]))); // sliding off
    wait(2);
    for (const char* choice : assets::kCookieTinChoices) EXPECT_FALSE(shown(part(choice))) << choice;
    for (std::size_t t = 0; t < 3; ++t) EXPECT_EQ(shown(part(assets::kCookieTins[t])), t == 0) << t;
    EXPECT_EQ(room()->mouldName(), assets::kCookieTins[0]);
    // Each tin is back in its place, for the next cookies.
    for (std::size_t t = 0; t < 3; ++t) EXPECT_EQ(part(assets::kCookieTinChoices[t])->position(), places[t]) << t;
}

TEST_F(Cookies, TheBowlHasNoTargetBeforeATinIsChosen) {
    choose(assets::kCookiePlace, 0.1);
    intoBowl(assets::kCookieRecipe, {assets::kEggBasket, assets::kWheatFlour, assets::kMilk, assets::kSugar});
    mixIn(assets::kCookieRecipe);
    // A hidden tin still has a position, so the bowl really is dropped on its place. Only the
    // missing choice keeps the dough from being poured: the step stays at 2 and the bowl shows
    // again after its way back.
    drag(part(assets::kKitchenBowl), part(assets::kCookieTins[0])); // hidden still
    wait(0.4);
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(shown(part(assets::kKitchenBowl)));
}

} // namespace
} // namespace kitchentest
