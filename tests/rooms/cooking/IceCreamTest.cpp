// The ice cream: mixed, chilled in the fridge, scooped into its cup and
// topped in the hinted order.

#include "KitchenRun.h"
#include "assets/sounds/names.h"
#include "toolkit/Progress.h"

namespace kitchentest {
namespace {

// Plays the ice cream recipe with touches and waits, checking the room's step number and which
// nodes are shown. mixed() brings the recipe to step 2 with the cream in the bowl, and
// makeIceCreamToTheToppings() goes on from there with the fridge still closed, so the tests call
// them in that order. Waits follow the moves because the next drag often needs an item that the
// animation before it brings out.
class IceCream : public KitchenRun {
protected:
    static Node* part(const char* name) { return in(assets::kIceCreamRecipe, name); }
    static Node* cup() { return part(assets::kIceCreamCup); }
    // Takes the recorded calls out as it counts, so an answer covers what happened since the last
    // take; asking for a second sound after the same action would find nothing left.
    int effectsOf(const char* file) {
        int n = 0;
        for (const auto& c : audio_->takeCalls()) n += c.kind == AudioCall::Kind::PlayEffect && c.file == file;
        return n;
    }
    // From the mixed cream to the ball in the cup.
    void makeIceCreamToTheToppings() {
        // The door has to be opened first: a bowl dropped on the closed fridge is refused and the
        // step stays at 2.
        tap(middleOf(rootChild(assets::kFridge)));
        drag(part(assets::kKitchenBowl), rootChild(assets::kFridge));
        wait(2.4);
        drag(rootChild(assets::kBowlInFridge), part(assets::kKitchenBowl));
        wait(0.6);
        tap(middleOf(part(assets::kScoop)));
        wait(1.2);
        drag(part(assets::kScoop), cup());
    }
    // Waits 2.1 s for the slide, 4 times 2.4 s for the pours and 2.9 s for the mixing, 14.6 s in
    // all besides the drags.
    void mixed() {
        choose(assets::kIceCreamPlace, 2.1);
        intoBowl(assets::kIceCreamRecipe, {assets::kEggBasket, assets::kMilk, assets::kCreamPack, assets::kSugar});
        mixIn(assets::kIceCreamRecipe);
    }
};

TEST_F(IceCream, FromTheTableToTheTable) {
    mixed();
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(shown(part(assets::kKitchenBowl)->childByName(assets::kIceCreamBatter)));

    // Drops the calls recorded while mixing, so the count below starts at the tap on the fridge.
    audio_->takeCalls();
    tap(middleOf(rootChild(assets::kFridge)));
    EXPECT_TRUE(shown(rootChild(assets::kFridgeOpen)));
    EXPECT_EQ(effectsOf(assets::kFridgeOpenEffect), 1);
    tap(middleOf(rootChild(assets::kFridge)));
    EXPECT_EQ(effectsOf(assets::kFridgeOpenEffect), 0) << "already open: no sound";

    drag(part(assets::kKitchenBowl), rootChild(assets::kFridge));
    // 0.3 s stops partway through the chilling, with the door shut and the drop target still set;
    // the 2 s after it reach the reopened door and clear the target.
    wait(0.3);
    EXPECT_EQ(room()->step(), 10);
    EXPECT_FALSE(shown(rootChild(assets::kFridgeOpen))) << "the door closes on the bowl";
    EXPECT_NE(room()->getDropTargetNode(), nullptr) << "the bowl is still being carried";
    wait(2);
    EXPECT_TRUE(shown(rootChild(assets::kFridgeOpen)));
    EXPECT_TRUE(shown(rootChild(assets::kBowlInFridge)));
    EXPECT_EQ(room()->getDropTargetNode(), nullptr);

    drag(rootChild(assets::kBowlInFridge), part(assets::kKitchenBowl));
    wait(0.6);
    EXPECT_EQ(room()->step(), 11);
    EXPECT_TRUE(shown(part(assets::kKitchenBowl)));
    EXPECT_TRUE(shown(part(assets::kScoop)));

    tap(middleOf(part(assets::kScoop)));
    EXPECT_EQ(room()->step(), 12);
    wait(1.2);
    EXPECT_TRUE(shown(part(assets::kScoop)->childByName(assets::kBallOnScoop)));
    drag(part(assets::kScoop), cup());
    EXPECT_TRUE(shown(cup()->childByName(assets::kIceCreamBallInCup)));
    EXPECT_TRUE(shown(part(assets::kKitchenPages[1])));

    const char* toppings[][2] = {{assets::kNutsDish, assets::kNutsOnBall},
                                 {assets::kFruitBitsDish, assets::kFruitBitsOnBall},
                                 {assets::kChocolateChipsDish, assets::kChocolateOnBall},
                                 {assets::kJamBottle, assets::kJamOnBall},
                                 {assets::kCreamBox, assets::kCreamOnBall}};
    for (const auto& [dish, topping] : toppings) {
        // The hint has to reach this dish before the drag, since a topping out of turn is refused;
        // the rows above must therefore stay in the hinted order.
        ASSERT_TRUE(wobbles(onPageOf(assets::kIceCreamRecipe, 2, dish))) << dish;
        drag(onPageOf(assets::kIceCreamRecipe, 2, dish), cup());
        EXPECT_TRUE(shown(cup()->childByName(topping))) << topping;
        wait(0.6);
    }
    EXPECT_FALSE(shown(onPageOf(assets::kIceCreamRecipe, 2, assets::kJamBottle))) << "the jar faded away";
    EXPECT_FALSE(shown(onPageOf(assets::kIceCreamRecipe, 2, assets::kJamSpatula)));
    EXPECT_EQ(room()->step(), 31) << "the cream finishes at once";
    wait(2);
    EXPECT_EQ(progress::GameOther::_bingjilingCount, 1);
    EXPECT_TRUE(shown(rootChild(assets::kIceCreamCopy)));
    EXPECT_FALSE(shown(cup()->childByName(assets::kIceCreamBallInCup))) << "the recipe's cup is empty again";
}

TEST_F(IceCream, TheBowlWaitsForTheDoorAndTheToppingsForTheirTurn) {
    mixed();
    drag(part(assets::kKitchenBowl), rootChild(assets::kFridge)); // the door is closed
    wait(0.4);
    EXPECT_EQ(room()->step(), 2);
    EXPECT_TRUE(shown(part(assets::kKitchenBowl)));

    makeIceCreamToTheToppings();
    // Chocolate chips are third in the order, after the nuts and the fruit bits, so this drop
    // comes two turns early.
    drag(onPageOf(assets::kIceCreamRecipe, 2, assets::kChocolateChipsDish), cup());
    EXPECT_FALSE(shown(cup()->childByName(assets::kChocolateOnBall))) << "the nuts come first";
    EXPECT_EQ(room()->dropIcon(), nullptr);
}

TEST_F(IceCream, TheSpatulaNotTheJarIsPickedUp) {
    mixed();
    makeIceCreamToTheToppings();
    // These three toppings go on first to make the jam the next in turn.
    for (const char* dish : {assets::kNutsDish, assets::kFruitBitsDish, assets::kChocolateChipsDish}) {
        drag(onPageOf(assets::kIceCreamRecipe, 2, dish), cup());
        wait(0.6);
    }
    Node* jar = onPageOf(assets::kIceCreamRecipe, 2, assets::kJamBottle);
    // The jar is pressed and released without a move, so the held node can be read in between; the
    // step lets the room handle the touch first.
    app_->touchDown(middleOf(jar));
    app_->step();
    EXPECT_EQ(room()->getClickTargetNode(), onPageOf(assets::kIceCreamRecipe, 2, assets::kJamSpatula));
    app_->touchUp(middleOf(jar));
    app_->step();
    EXPECT_TRUE(shown(jar));
    EXPECT_FALSE(shown(onPageOf(assets::kIceCreamRecipe, 2, assets::kJamSpatula))) << "it stays hidden in the jar";
}

} // namespace
} // namespace kitchentest
