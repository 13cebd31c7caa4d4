// The mocha cake as a player makes it, step by step, and what the kitchen
// refuses on the way: an item that is not the hinted one, the wrong target,
// the wrong step, a tool tapped while it works.

#include <algorithm>
#include <string>
#include <vector>

#include "KitchenRun.h"
#include "assets/sounds/names.h"
#include "toolkit/DrawImageManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/Progress.h"

namespace kitchentest {
namespace {

using Cake = KitchenRun;

// Compares the texts, not the pointers, and takes a match anywhere in the list, so a sound counts
// as played whatever came before or after it.
bool played(const std::vector<std::string>& files, const char* file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

// Keeps the effects in the order they were played and keeps repeats, which the count of two pours
// further down relies on. Calls of other kinds are dropped. Since it takes the calls from the
// audio, each use reports on the stretch of play since the last take.
std::vector<std::string> effects(NullAudio* audio) {
    std::vector<std::string> files;
    for (const auto& c : audio->takeCalls()) {
        if (c.kind == AudioCall::Kind::PlayEffect) files.push_back(c.file);
    }
    return files;
}

TEST_F(Cake, OpensOnTheTableWithEveryPlaceEmptyAndEveryBadgeAtNought) {
    EXPECT_EQ(room()->step(), 31);
    // The table lies half a kitchen to the left of home: 2048 / 2 = 1024. The root's x must
    // already equal it, as the room opens on the table without sliding there.
    EXPECT_FLOAT_EQ(room()->tableX(), room()->homeX() - 1024); // a 2048-wide kitchen at scale 1
    EXPECT_FLOAT_EQ(root()->position().x, room()->tableX());
    for (const char* place : {assets::kCakePlace, assets::kIceCreamPlace, assets::kCookiePlace, assets::kJuicePlace}) {
        EXPECT_TRUE(shown(rootChild(place))) << place;
    }
    EXPECT_FALSE(shown(rootChild(assets::kCakeCopy)));
    for (const char* badge : {assets::kCakeBadge, assets::kJuiceBadge, assets::kIceCreamBadge, assets::kCookieBadge,
                              assets::kTeaBadge}) {
        // A badge has one child for each digit it can show. Checking every child, and not just the
        // nought, also catches a badge with two digits lit at once.
        Node* b = rootChild(badge);
        ASSERT_TRUE(shown(b)) << badge;
        for (Node* digit : b->children()) EXPECT_EQ(digit->isVisible(), digit->name() == assets::kBadgeDigits[0]);
    }
}

// The step number runs 31, 32, 1, 2, 3, 4, 5, 6, 2, 8 and back to 31. Step 2 comes up twice, once
// for the batter and once for the mocha cream, so the number alone does not tell how far the cake
// is. That is why the bowl's content is checked beside it both times.
TEST_F(Cake, FromTheTableToTheTable) {
    chooseCake();
    EXPECT_EQ(room()->step(), 32);
    EXPECT_FLOAT_EQ(root()->position().x, room()->homeX());
    EXPECT_TRUE(wobbles(onPage(1, assets::kEggBasket)));
    // Drops whatever was recorded while the recipe was chosen, so that the pours counted below
    // belong to the first page.
    audio_->takeCalls();

    firstPage();
    EXPECT_EQ(room()->step(), 1);
    for (const char* content : {assets::kEggsInBowl, assets::kFlourInBowl, assets::kSugarInBowl, assets::kButterInBowl,
                                assets::kWaterInBowl}) {
        EXPECT_TRUE(shown(inBowl(content))) << content;
    }
    EXPECT_FALSE(shown(onPage(1, assets::kEggBasket))) << "the basket faded away";
    EXPECT_TRUE(shown(rootChild(assets::kKitchenMixer)));
    // Held in a variable because effects() takes the calls: a second call for the next check would
    // no longer find these sounds.
    const auto pouring = effects(audio_);
    EXPECT_TRUE(played(pouring, assets::kEggCrackEffect));
    EXPECT_EQ(std::count(pouring.begin(), pouring.end(), std::string(assets::kPourLiquidEffect)), 2)
        << "sugar and water pour with a sound, flour without";

    mix();
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(shown(inBowl(assets::kCakeBatter)));
    EXPECT_TRUE(shown(inCake(assets::kCakeTin)));

    pourIntoTin();
    EXPECT_EQ(room()->step(), 3);
    EXPECT_TRUE(shown(inCake(assets::kCakeTin)->childByName(assets::kCakeTinBatter)));
    EXPECT_TRUE(shown(rootChild(assets::kOvenOpen)));
    EXPECT_FALSE(shown(rootChild(assets::kOvenClosed)));
    EXPECT_TRUE(shown(bowl())) << "the empty bowl is back";
    EXPECT_FALSE(shown(inBowl(assets::kCakeBatter)));

    // Dropping the tin closes the oven and starts the baking. The checks come 0.3 s later, while
    // it bakes, and again 2.1 s after that, so by 2.4 s in all the oven has to be open again.
    drag(inCake(assets::kCakeTin), rootChild(assets::kOvenOpen));
    wait(0.3);
    EXPECT_EQ(room()->step(), 4);
    EXPECT_TRUE(shown(rootChild(assets::kOvenClosed))) << "closed while it bakes";
    EXPECT_TRUE(played(effects(audio_), assets::kOvenBakeEffect));
    wait(2.1);
    EXPECT_TRUE(shown(rootChild(assets::kOvenOpen))) << "open again with the cake in its tin";
    EXPECT_TRUE(shown(rootChild(assets::kOvenTray)->childByName(assets::kBakedInTin)));
    EXPECT_TRUE(shown(plate()));

    // Turning out ends the first half of the recipe: besides moving the sponge to the plate and
    // shutting the oven, it swaps page 1 for page 2, whose hints start afresh.
    turnOut();
    EXPECT_EQ(room()->step(), 5);
    EXPECT_TRUE(shown(plate()->childByName(assets::kSponge)));
    EXPECT_TRUE(shown(rootChild(assets::kOvenClosed))) << "closed once the cake is out";
    EXPECT_FALSE(shown(page(1)));
    EXPECT_TRUE(shown(page(2)));
    EXPECT_TRUE(wobbles(onPage(2, assets::kMocha))) << "the second page's hints start at its first item";

    secondPage();
    EXPECT_EQ(room()->step(), 6);
    // The same mixing as for the batter, now started from step 6 instead of step 1. It leads to
    // step 2 again, but leaves cream in the bowl and brings out the knife instead of the tin.
    mix();
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(shown(inBowl(assets::kMochaCream)));
    EXPECT_TRUE(shown(inCake(assets::kKnife)));

    frost();
    EXPECT_EQ(room()->step(), 8);
    EXPECT_TRUE(shown(plate()->childByName(assets::kFrosted)));
    EXPECT_FALSE(shown(inCake(assets::kKnife))) << "the knife is used up";
    EXPECT_FALSE(shown(inBowl(assets::kMochaCream))) << "the cream went onto the cake";
    EXPECT_TRUE(shown(bowl()));
    EXPECT_TRUE(shown(page(3)));

    toppings();
    for (const char* topping : {assets::kFruitOnCake, assets::kBeansOnCake, assets::kChocolateOnCake}) {
        EXPECT_TRUE(shown(plate()->childByName(topping))) << topping;
    }
    // The finish comes in two stages. One second after the last topping the step returns to 31,
    // and by 2.4 s more the root is back at the table, the cake is counted and its copy stands
    // there. A test that needs the finished cake therefore waits 3.4 s after toppings().
    EXPECT_EQ(room()->step(), 8) << "a second's pause after the chocolate";
    wait(1);
    EXPECT_EQ(room()->step(), 31) << "the finish: a new recipe may be chosen at once";
    wait(2.4);
    EXPECT_FLOAT_EQ(root()->position().x, room()->tableX());
    // An absolute value, not a difference from before, so the test depends on the count standing
    // at 0 when it starts.
    EXPECT_EQ(progress::GameOther::_dangaoCount, 1);
    EXPECT_TRUE(shown(rootChild(assets::kCakeCopy)));
    EXPECT_FALSE(shown(cake()));
    EXPECT_TRUE(shown(rootChild(assets::kCakeBadge)->childByName(assets::kBadgeDigits[1])));
    EXPECT_TRUE(played(effects(audio_), assets::kStarBurstEffect));
}

// A child touches the cake it sees, not the plate or the rack under it:
// the faint cake waiting on the empty plate, the baked cake in the oven's
// tray, and the finished cake on the table each take the touch.
TEST_F(Cake, IsTakenByTheCakeItself) {
    // The point is at half the width and 0.8 of the height of the faint cake: on a picture 100 by
    // 50 it would be (50, 40). It is worked out in the cake's own space and then turned into world
    // space, so it holds wherever the kitchen has slid to.
    Node* waiting = rootChild(assets::kCakeWaiting);
    const Vec2 onWaitingCake = waiting->convertToWorldSpace({waiting->contentSize().width * 0.5f,
                                                             waiting->contentSize().height * 0.8f});
    // Checks the premise first. If the point also lay on the plate, the tap would be taken either
    // way and the test would prove nothing about the cake.
    ASSERT_FALSE(GameOther::getIsClickNode(rootChild(assets::kCakePlace), onWaitingCake)) << "above the plate";
    tap(onWaitingCake);
    EXPECT_EQ(room()->step(), 32);
    // A tap on a chosen point replaces chooseCake() here, so the time for the kitchen to slide
    // over from the table has to be given by hand before the first page is used.
    wait(2.1);
    firstPage();
    mix();
    pourIntoTin();
    bake();

    Node* tray = rootChild(assets::kOvenTray);
    const Vec2 onBakedCake = middleOf(tray->childByName(assets::kBakedInTin));
    ASSERT_FALSE(GameOther::getIsClickNode(tray, onBakedCake)) << "above the rack";
    // Drags from point to point rather than from node to node, because starting at the middle of
    // the tray would touch the rack and not the cake. It does the work of turnOut(), wait
    // included.
    drag(onBakedCake, middleOf(plate()));
    wait(1.7);
    EXPECT_EQ(room()->step(), 5);
    EXPECT_TRUE(shown(plate()->childByName(assets::kSponge)));

    secondPage();
    mix();
    frost();
    toppings();
    // 1 s until the recipe is finished and 2.4 s until the cake is on the table; before that the
    // copy is not there to be touched.
    wait(3.4);
    Node* copy = rootChild(assets::kCakeCopy);
    ASSERT_TRUE(shown(copy));
    // 40 points above the middle of the chocolate. As with the other two touches, the line after
    // it makes sure that the plate does not reach that high.
    const Vec2 onFinishedCake = middleOf(copy->childByName(assets::kChocolateOnCake)) + Vec2{0, 40};
    ASSERT_FALSE(GameOther::getIsClickNode(copy, onFinishedCake)) << "above the plate";
    tap(onFinishedCake);
    EXPECT_EQ(room()->step(), 32) << "a second cake";
}

// ---- what is refused ----------------------------------------------------------------

TEST_F(Cake, OnlyTheWobblingItemCanBeTaken) {
    // The hints start at the egg basket, so flour, the second item, is out of turn. Refused means
    // that no copy is ever made for the finger to carry, and not that the flour flies back.
    chooseCake();
    Node* flour = onPage(1, assets::kFlour);
    drag(flour, bowl());
    EXPECT_TRUE(shown(flour)) << "the flour waits for the eggs";
    EXPECT_EQ(room()->dropIcon(), nullptr);
    EXPECT_FALSE(shown(inBowl(assets::kFlourInBowl)));
    EXPECT_EQ(room()->step(), 32);
}

TEST_F(Cake, AnItemLetGoAwayFromItsTargetGlidesBackAndChangesNothing) {
    chooseCake();
    Node* basket = onPage(1, assets::kEggBasket);
    // Let go 200 points above the knife, clear of the bowl. Unlike the flour out of turn, the
    // basket really is picked up here, and the 0.4 s give its copy time to glide home and be
    // removed.
    drag(middleOf(basket), middleOf(inCake(assets::kKnife)) + Vec2{0, 200});
    wait(0.4);
    EXPECT_EQ(room()->getDropTargetNode(), nullptr);
    EXPECT_EQ(room()->dropIcon(), nullptr);
    EXPECT_TRUE(shown(basket->childByName(assets::kEgg1)));
    EXPECT_TRUE(shown(basket->childByName(assets::kEgg2)));
    EXPECT_FALSE(shown(inBowl(assets::kEggsInBowl)));
    // Still at the eggs. Had the failed drop moved the hint on, the basket could not be taken a
    // second time and the recipe would be stuck.
    EXPECT_EQ(room()->hintIndex(), 1);
    drag(basket, bowl()); // and still goes in afterwards
    wait(1.4);
    EXPECT_TRUE(shown(inBowl(assets::kEggsInBowl)));
}

TEST_F(Cake, APressThatMovesFiftyPointsSidewaysPicksNothingUp) {
    chooseCake();
    const Vec2 at = middleOf(onPage(1, assets::kEggBasket));
    app_->touchDown(at);
    app_->step();
    // 60 points to the side is past the limit of 50, so nothing is picked up. The press itself
    // lives on, though: the finger stays down, and the next move, 20 points to the side, still
    // starts the drag.
    app_->touchMove(at + Vec2{60, 0});
    app_->step();
    EXPECT_EQ(room()->dropIcon(), nullptr);
    app_->touchMove(at + Vec2{20, -40}); // back within 50 points: now it is picked up
    app_->step();
    EXPECT_NE(room()->dropIcon(), nullptr);
    app_->touchUp(at);
    app_->step();
    wait(0.4);
}

TEST_F(Cake, TheToolsWaitForTheirSteps) {
    chooseCake();
    firstPage();
    // The mixer is refused by the bowl only outside the mixing steps; here
    // it mixes, and a second tap while it works changes nothing.
    drag(rootChild(assets::kKitchenMixer), bowl());
    // Once dropped on the bowl the mixer is shown by another node, which stands there and starts
    // to work when tapped. The taps have to go to this one and not to the mixer that was dragged.
    Node* standing = rootChild(assets::kMixerOnBowl);
    tap(middleOf(standing));
    wait(1);
    // Touches are switched off as long as the mixer works. The second tap falls into that time, 1
    // s after the first, and at 2.9 s the work is over, the step has moved on once and touches are
    // on again.
    EXPECT_FALSE(room()->touchEnabled());
    tap(middleOf(standing));
    wait(1.9);
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(room()->touchEnabled());
    EXPECT_FALSE(shown(standing));

    // The tin cannot be taken before the batter is in it.
    drag(inCake(assets::kCakeTin), rootChild(assets::kOvenOpen));
    // The step and the closed oven together show the refusal: a tin that had been accepted would
    // have led to step 4, as in the full run.
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(shown(rootChild(assets::kOvenClosed)));

    // The bowl at the oven (not its target) glides back and stays full.
    drag(bowl(), rootChild(assets::kOvenClosed));
    wait(0.4);
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(shown(inBowl(assets::kCakeBatter)));
}

TEST_F(Cake, TouchesAreRefusedWhileTheBatterPoursAndTheCakeBakes) {
    chooseCake();
    firstPage();
    mix();
    drag(bowl(), inCake(assets::kCakeTin));
    // The tilted bowl stands in for the real one, which stays hidden but remains the drop target
    // until the pour is over. A drop target that is still set is what keeps new touches out, so it
    // may be cleared only at the end: it is set at 1.9 s and gone by 2.2 s.
    wait(1.9); // poured; the tilted bowl is on its way back
    EXPECT_EQ(room()->getDropTargetNode(), bowl()) << "the bowl is still the dragged item";
    EXPECT_FALSE(shown(bowl()));
    wait(0.3);
    EXPECT_EQ(room()->getDropTargetNode(), nullptr);
    EXPECT_TRUE(shown(bowl())) << "back in its place, empty";
    EXPECT_FALSE(shown(inCake(assets::kKitchenBowlTilted)));
    drag(inCake(assets::kCakeTin), rootChild(assets::kOvenOpen));
    wait(1);
    EXPECT_NE(room()->getDropTargetNode(), nullptr) << "the tin is still the dragged item";
    const Vec2 tray = middleOf(rootChild(assets::kOvenTray));
    app_->touchDown(tray);
    app_->step();
    // A move of 10 points is well inside the limit of 50, so it would start a drag at any other
    // time. What refuses it is the tin, which is still the drop target.
    app_->touchMove(tray + Vec2{10, 10});
    app_->step();
    app_->touchUp(tray);
    app_->step();
    EXPECT_EQ(room()->dropIcon(), nullptr) << "the tray cannot be taken while it bakes";
    wait(1.4);
    EXPECT_EQ(room()->getDropTargetNode(), nullptr);
    // Going on as usual shows that the refused touch left nothing behind: the cake can be turned
    // out once the tin has been let go.
    turnOut();
    EXPECT_EQ(room()->step(), 5);
}

// One pack and where its tilt stops. The page counts from 1, and the limit is in degrees and
// negative, in the direction the pack turns.
struct TiltCase {
    const char* name;
    const char* item;
    int page;
    float limit;
};

// Found by GoogleTest through the argument's type, so that a failing case is reported by its name
// rather than as raw bytes.
void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }

class PackTilt : public KitchenRun, public ::testing::WithParamInterface<TiltCase> {};

// Carried about without reaching the bowl, a pack turns 2 degrees a move
// until it has passed its limit.
TEST_P(PackTilt, TurnsTwoDegreesAMoveUntilPastItsLimit) {
    chooseCake();
    // A pack can be carried only when it is the hinted one, so those before it on the page go into
    // the bowl first. For sugar that means the eggs and then the flour, where the loop stops; for
    // flour it means the eggs alone.
    if (GetParam().page == 1 && std::string(GetParam().item) != assets::kEggBasket) {
        drag(onPage(1, assets::kEggBasket), bowl());
        wait(1.4);
        for (const char* before : {assets::kFlour, assets::kSugar, assets::kButterDish}) {
            if (std::string(before) == GetParam().item) break;
            drag(onPage(1, before), bowl());
            wait(2.4);
        }
    }
    Node* pack = onPage(GetParam().page, GetParam().item);
    ASSERT_TRUE(wobbles(pack));
    const Vec2 at = middleOf(pack);
    app_->touchDown(at);
    app_->step();
    // At 2 degrees a move, -46 takes 23 moves and -82 takes 41, so 60 moves reach either limit and
    // leave enough over to show that the pack turns no further. The moves are straight up and
    // down, which keeps them inside the 50 points allowed to the side.
    for (int i = 1; i <= 60; ++i) { // up and down, far from the bowl
        app_->touchMove(at + Vec2{0, static_cast<float>(i % 2 ? 30 : 0)});
        app_->step();
    }
    ASSERT_NE(room()->dropIcon(), nullptr);
    EXPECT_FLOAT_EQ(room()->dropIcon()->rotation(), GetParam().limit);
    // The room keeps the tilt apart from the copy's rotation. The two agree while the pack is
    // carried, but the copy goes away after the release and the room's value stays.
    EXPECT_FLOAT_EQ(room()->pourTilt(), GetParam().limit);
    app_->touchUp(at);
    app_->step();
    wait(0.4);
    EXPECT_FLOAT_EQ(room()->pourTilt(), GetParam().limit) << "kept until the next pour";
}

// Each name becomes part of the test's name, so it must be unique in this list and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Packs, PackTilt,
                         ::testing::Values(TiltCase{"flour", assets::kFlour, 1, -46},
                                           TiltCase{"sugar", assets::kSugar, 1, -82}),
                         [](const ::testing::TestParamInfo<TiltCase>& c) { return std::string(c.param.name); });

TEST_F(Cake, AKnifeStrokeOffTheCakeStillEndsTheFrosting) {
    creamReady();
    // The knife goes down on the bowl and never reaches the cake. Even so the step moves to 8 at
    // once, while the whole cream takes until the wait below to be fully opaque.
    drag(inCake(assets::kKnife), bowl());
    EXPECT_EQ(room()->step(), 8) << "dipped and lifted: the frosting is done";
    wait(1.1);
    EXPECT_TRUE(shown(plate()->childByName(assets::kFrosted)));
    EXPECT_EQ(plate()->childByName(assets::kFrosted)->opacity(), 255);
    // The paint surface is blank again for the next cake.
    const Image* painted = DrawImageManager::getInstance()->targetImage();
    ASSERT_NE(painted, nullptr);
    // Every byte has to be 0, alpha included, so that no trace of a stroke can show through on the
    // next cake.
    EXPECT_TRUE(std::all_of(painted->rgba.begin(), painted->rgba.end(), [](std::uint8_t v) { return v == 0; }));
}

// The kitchen left while the whole cream fades in over the strokes: the
// next cake's knife finds a bare sponge, not the strokes of the last one.
TEST_F(Cake, ANewCakeStartsWithoutTheLastCakesStrokes) {
    creamReady();
    // Stops 0.3 s into the frosting, before the fade is over and the surface has been wiped. The
    // assertion below confirms that there are strokes to be left behind; without them the rest of
    // the test would pass for nothing.
    frost(0.3);
    const Image* painted = DrawImageManager::getInstance()->targetImage();
    ASSERT_NE(painted, nullptr);
    ASSERT_FALSE(std::all_of(painted->rgba.begin(), painted->rgba.end(), [](std::uint8_t v) { return v == 0; }))
        << "the stroke revealed cream";
    leaveKitchen();
    openKitchen();
    creamReady();
    const Vec2 knife = middleOf(inCake(assets::kKnife));
    app_->touchDown(knife);
    app_->step();
    // Lifts the knife by just 20 points, enough to take it up but not to draw over the cake.
    // Anything found on the surface now must come from the cake before.
    app_->touchMove(knife + Vec2{0, 20});
    app_->step();
    // Asked for again, because the pointer from before the kitchen was left need not belong to the
    // surface in use now.
    painted = DrawImageManager::getInstance()->targetImage();
    ASSERT_NE(painted, nullptr);
    EXPECT_TRUE(std::all_of(painted->rgba.begin(), painted->rgba.end(), [](std::uint8_t v) { return v == 0; }));
    app_->touchUp(knife);
    app_->step();
}

TEST_F(Cake, TheSecondCakesPlateComesBackToItsPlace) {
    makeCake();
    const Vec2 home = room()->cakePlateHome();
    // Guards the comparison at the end: a home that was never recorded and a plate left at the
    // origin would otherwise look like a match.
    EXPECT_NE(home, (Vec2{0, 0}));
    EXPECT_NE(plate()->position(), home) << "the plate stayed on the table";
    chooseCake();
    firstPage();
    mix();
    pourIntoTin();
    bake();
    // The plate is off its home after the first cake and must be back by the time the second one
    // is baked, since the sponge is turned out onto it. Its old frosting has to be hidden by then
    // as well.
    EXPECT_EQ(plate()->position(), home);
    EXPECT_FALSE(shown(plate()->childByName(assets::kFrosted))) << "a fresh plate";
}

} // namespace
} // namespace kitchentest
