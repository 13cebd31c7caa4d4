// The tea: leaves and water into the pot, boiled on the stove with its
// looping sound, strained into the teapot and poured into the cup.

#include <algorithm>

#include "KitchenRun.h"
#include "assets/sounds/names.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/Progress.h"

namespace kitchentest {
namespace {

// Plays the tea recipe with simulated drags and taps, and after each action compares the room's
// step number and the nodes on show with what that point should give. The first test fills the pot
// by hand and goes from step 24 to 26, following the kettle sound on the way. The second lets
// boilTea() do that part and goes on from step 26 to 31. The order of actions matters, because
// each step number rests on the actions before it.
class Tea : public KitchenRun {
protected:
    static Node* part(const char* name) { return in(assets::kTeaRecipe, name); }
    int boilingStarts() {
        int n = 0;
        // takeCalls() empties the log, so the result is the number of starts since the log was
        // last taken.
        for (const auto& c : audio_->takeCalls()) n += c.kind == AudioCall::Kind::PlayEffect && c.file == assets::kKettleBoilEffect;
        return n;
    }
    static bool boiling() {
        const auto& loops = GameSoundManager::getInstance()->loopEffects();
        return std::any_of(loops.begin(), loops.end(), [](const LOOP_EFFECT& l) { return l.name == assets::kKettleBoilEffect; });
    }
};

TEST_F(Tea, TheKettleSoundsOnceWhileItBoilsAndStopsWithTheStove) {
    choose(assets::kTableTeapot, 0.1);
    drag(part(assets::kTeaLeafCup), part(assets::kPot));
    wait(0.8);
    EXPECT_TRUE(shown(part(assets::kPot)->childByName(assets::kPotLeaves)));
    drag(part(assets::kTeaWater), part(assets::kPot));
    wait(2.4);
    EXPECT_EQ(room()->step(), 24);
    // Drops the sounds of filling the pot, so the next count covers the stove alone.
    audio_->takeCalls();
    tap(middleOf(rootChild(assets::kStoveSwitch)));
    wait(2.1);
    EXPECT_EQ(boilingStarts(), 1);
    EXPECT_TRUE(boiling());
    tap(middleOf(rootChild(assets::kStoveSwitch))); // a tap on the lit switch's place is the lit switch
    wait(1);
    EXPECT_EQ(boilingStarts(), 0) << "started once";
    // Brings the boil to about 4.1 seconds: 2.1 + 1 + 1. Step 25 is where the next tap can end it.
    wait(1);
    EXPECT_EQ(room()->step(), 25);
    tap(middleOf(rootChild(assets::kStoveSwitchOn)));
    EXPECT_EQ(room()->step(), 26);
    EXPECT_FALSE(boiling());
    EXPECT_TRUE(shown(part(assets::kTeapot)));
    EXPECT_TRUE(wobbles(part(assets::kStrainer)));
}

TEST_F(Tea, FromTheTeapotToTheCupAndTheTeapotBackOnTheSill) {
    boilTea();
    // The pot and the teapot wait for their steps.
    drag(part(assets::kPot), part(assets::kTeapot));
    // The strainer has to go on first, so the refused pot leaves the step at 26.
    EXPECT_EQ(room()->step(), 26);
    EXPECT_TRUE(shown(part(assets::kPot)));

    drag(part(assets::kStrainer), part(assets::kTeapot));
    EXPECT_EQ(room()->step(), 27);
    EXPECT_TRUE(shown(part(assets::kStrainerFront)));

    // Carried about, the pot tilts to -32 degrees at most.
    const Vec2 pot = middleOf(part(assets::kPot));
    app_->touchDown(pot);
    app_->step();
    // Odd moves go to 40 above the start and even ones to 20, so the finger never rests.
    for (int i = 1; i <= 30; ++i) {
        app_->touchMove(pot + Vec2{0, static_cast<float>(i % 2 ? 40 : 20)});
        app_->step();
    }
    EXPECT_FLOAT_EQ(room()->dropIcon()->rotation(), -32);
    app_->touchUp(pot);
    app_->step();
    wait(0.4);

    drag(part(assets::kPot), part(assets::kTeapot));
    wait(3.6);
    EXPECT_EQ(room()->step(), 28);
    EXPECT_TRUE(shown(part(assets::kTeapot)->childByName(assets::kTeapotFull)));
    EXPECT_FALSE(shown(part(assets::kStrainerFront)));

    drag(part(assets::kTeapot), part(assets::kTeacup));
    wait(3.1);
    EXPECT_TRUE(shown(part(assets::kTeacup)->childByName(assets::kTeaInCup)));
    // At 3.1 seconds the cup is full but the tea is not counted; at 4.4 it is.
    EXPECT_EQ(progress::GameOther::_chayeCount, 0) << "the teapot is still flying home";
    wait(1.3);
    EXPECT_EQ(progress::GameOther::_chayeCount, 1);
    EXPECT_EQ(room()->step(), 31);
    EXPECT_FALSE(shown(recipe(assets::kTeaRecipe)));
    EXPECT_TRUE(shown(rootChild(assets::kTableTeapot)));
}

} // namespace
} // namespace kitchentest
