// The juice: three fruits into the juicer while its lid is lifted, the
// juicer shaking the cup full, and the cup poured into the glass.

#include "KitchenRun.h"
#include "toolkit/Progress.h"

namespace kitchentest {
namespace {

// Plays the juice recipe from its chosen place on the table to the finished copy there. SetUp
// leaves each test with the recipe open, and the room's step number then tells how far it is: 32
// while fruits are missing, 20 with all three in, 21 while the juicer shakes, 22 when the cup can
// be taken, 23 while it pours and 31 at the finish. The waits matter, because several of these
// changes come at the end of an animation and not at the touch.
class Juice : public KitchenRun {
protected:
    void SetUp() override {
        KitchenRun::SetUp();
        choose(assets::kJuicePlace, 2.1);
    }
    static Node* part(const char* name) { return in(assets::kJuiceRecipe, name); }
    // Counts the recipe's direct children at z order -1, where the dropped fruit copies lie: 3
    // when the juicer is full, 0 once it has started.
    static int fruitsInJuicer() {
        int n = 0;
        for (Node* c : recipe(assets::kJuiceRecipe)->children()) n += c->localZOrder() == -1;
        return n;
    }
};

TEST_F(Juice, FromTheTableToTheTable) {
    Node* lid = part(assets::kJuicerLid);
    const Vec2 lidHome = lid->position();
    Node* apple = part(assets::kFruitPlates[0])->childByName(assets::kFruits[0]);
    app_->touchDown(middleOf(apple));
    app_->step();
    wait(0.4);
    EXPECT_NE(lid->position(), lidHome) << "the lid lifts while a fruit is held";
    app_->touchUp(middleOf(apple));
    app_->step();
    wait(0.4);
    EXPECT_EQ(lid->position(), lidHome);

    fruitsIntoTheJuicer();
    EXPECT_EQ(fruitsInJuicer(), 3);
    // The fruit lies in the jug, seen through its glass, not on the base's front.
    const Rect jug = windowBox(part(assets::kJuicerCup));
    // The fruits and the jug are compared by window position, so the check does not depend on the
    // node each one hangs from.
    for (Node* c : recipe(assets::kJuiceRecipe)->children()) {
        if (c->localZOrder() != -1) continue;
        EXPECT_TRUE(jug.contains(middleOf(c))) << "a fruit at " << middleOf(c).x << ", " << middleOf(c).y;
        EXPECT_FALSE(windowBox(part(assets::kJuicerBase)).contains(middleOf(c)));
    }
    EXPECT_EQ(room()->step(), 20);
    for (const char* plate : assets::kFruitPlates) EXPECT_FALSE(shown(part(plate))) << plate;

    tap(middleOf(part(assets::kJuicerBase)) + Vec2{-40, -10});
    EXPECT_EQ(room()->step(), 21);
    EXPECT_EQ(fruitsInJuicer(), 0) << "the fruit copies go, the base stays";
    EXPECT_TRUE(shown(part(assets::kJuicerBase)));
    EXPECT_TRUE(shown(part(assets::kJuicerLight)));
    wait(2.5);
    EXPECT_EQ(room()->step(), 22);

    // Released away from the glass: the cup glides back, the lid comes back.
    drag(middleOf(part(assets::kJuicerCup)), middleOf(part(assets::kJuicerCup)) + Vec2{0, 150});
    wait(0.6);
    EXPECT_EQ(room()->step(), 22);
    EXPECT_EQ(lid->position(), lidHome);
    EXPECT_TRUE(shown(part(assets::kJuicerCup)));

    // This drag can start from the cup's middle again because the failed drop left the step at 22
    // and the cup back in use.
    drag(part(assets::kJuicerCup), part(assets::kJuiceGlass));
    EXPECT_EQ(room()->step(), 23);
    wait(2);
    for (const char* layer : assets::kGlassJuice) EXPECT_TRUE(shown(part(assets::kJuiceGlass)->childByName(layer)));
    // The first 2 s show the juice layers in the glass; these 3 s more bring the finish and the
    // count, the same 5 s that makeJuice waits.
    wait(3);
    EXPECT_EQ(room()->step(), 31);
    EXPECT_EQ(progress::GameOther::_guozhCount, 1);
    Node* copy = rootChild(assets::kJuiceCopy);
    EXPECT_TRUE(shown(copy));
    EXPECT_FALSE(shown(rootChild(assets::kJuicePlace)));
    for (const char* layer : assets::kGlassJuice) EXPECT_TRUE(shown(copy->childByName(layer))) << layer;
    EXPECT_FALSE(shown(copy->childByName(assets::kGlassStream)));
}

TEST_F(Juice, TheThirdFruitMovesOnWhenItIsInTheJuicer) {
    const char* r = assets::kJuiceRecipe;
    for (std::size_t f = 0; f < 2; ++f) {
        drag(in(r, assets::kFruitPlates[f])->childByName(assets::kFruits[f]), in(r, assets::kJuicerCup));
        wait(0.9);
    }
    tap(middleOf(part(assets::kJuicerBase)) + Vec2{-40, -10});
    EXPECT_EQ(room()->step(), 32) << "the juicer waits for the third fruit";
    drag(in(r, assets::kFruitPlates[2])->childByName(assets::kFruits[2]), in(r, assets::kJuicerCup));
    // Letting go of the third fruit does not change the step yet. It turns to 20 within the next
    // 0.35 s, so a check straight after the drop would still see 32.
    EXPECT_EQ(room()->step(), 32);
    wait(0.35);
    EXPECT_EQ(room()->step(), 20);
}

} // namespace
} // namespace kitchentest
