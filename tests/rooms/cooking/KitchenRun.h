#pragma once
// The kitchen on the headless game with its built assets, and the moves a
// player makes there: touching a food's place on the table, dragging an
// item by its middle onto a target, tapping. The steps of the cake are
// helpers, so each test can start from the step it is about.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "../../support/GameRun.h"
#include "assets/cooking/names.h"
#include "engine/core/Stage.h"
#include "rooms/cooking/Room_Cooking.h"
#include "shell/GameScene.h"

namespace kitchentest {

using namespace engine;

class KitchenRun : public support::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        app_->step(frames(1.5) + 2); // past the splash
        openKitchen();
    }

    // The kitchen as the room host builds it; the scene before it leaves first.
    void openKitchen() {
        Stage::shared().replaceScene(Scene::create());
        app_->step();
        Stage::shared().replaceScene(GameScene::createScene(HOUSE_COOKING));
        app_->step(2);
        ASSERT_NE(room(), nullptr);
    }
    // Leaves the kitchen, as the menu's back button does.
    void leaveKitchen() {
        Stage::shared().replaceScene(Scene::create());
        app_->step(2);
    }

    static Room_Cooking* room() { return dynamic_cast<Room_Cooking*>(GameScene::gameMediator); }
    static Node* root() { return room()->layoutRoot(); }
    static Node* rootChild(const char* name) { return root()->childByName(name); }
    static Node* cake() { return rootChild(assets::kCakeRecipe); }
    static Node* inCake(const char* name) { return cake()->childByName(name); }
    static Node* page(int n) { return inCake(assets::kKitchenPages[static_cast<std::size_t>(n - 1)]); }
    static Node* onPage(int n, const char* name) { return page(n)->childByName(name); }
    static Node* bowl() { return inCake(assets::kKitchenBowl); }
    static Node* inBowl(const char* name) { return bowl()->childByName(name); }
    static Node* plate() { return inCake(assets::kCakePlate); }
    static bool wobbles(Node* n) { return n && n->actionByTag(GameDropMediator::kShakeActionTag); }
    static bool shown(Node* n) { return n && n->isVisible(); }
    // The box a node's picture covers in the window (the nodes measured stand upright).
    static Rect windowBox(Node* n) {
        const Vec2 a = n->convertToWorldSpace({0, 0});
        const Vec2 b = n->convertToWorldSpace({n->contentSize().width, n->contentSize().height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }

    using GameRun::drag;
    void drag(Node* item, Node* target, int steps = 20) { drag(middleOf(item), middleOf(target), steps); }

    // ---- the cake, step by step -------------------------------------------------------
    void chooseCake() {
        tap(middleOf(rootChild(assets::kCakePlace)));
        wait(2.1); // the kitchen slides to its work half
    }
    // Egg, flour, sugar, butter, water: the mixer comes out.
    void firstPage() {
        for (const char* item : {assets::kEggBasket, assets::kFlour, assets::kSugar, assets::kButterDish, assets::kWater}) {
            drag(onPage(1, item), bowl());
            wait(2.4);
        }
    }
    // The mixer onto the bowl and a tap on it; mixing ends at 2.8 s.
    void mix() {
        drag(rootChild(assets::kKitchenMixer), bowl());
        tap(middleOf(rootChild(assets::kMixerOnBowl)));
        wait(2.9);
    }
    void pourIntoTin() {
        drag(bowl(), inCake(assets::kCakeTin));
        wait(2.2);
    }
    void bake() {
        drag(inCake(assets::kCakeTin), rootChild(assets::kOvenOpen));
        wait(2.4);
    }
    void turnOut() {
        drag(rootChild(assets::kOvenTray), plate());
        wait(1.7);
    }
    void secondPage() {
        for (const char* item : {assets::kMocha, assets::kCreamPack, assets::kCondensed, assets::kMilk}) {
            drag(onPage(2, item), bowl());
            wait(2.4);
        }
    }
    // The knife into the cream, across the cake, and lifted; then `after`
    // seconds (the whole cream fades in over 1 s).
    void frost(double after = 1.1) {
        Node* knife = inCake(assets::kKnife);
        const Vec2 from = middleOf(knife);
        const Vec2 cream = middleOf(bowl());
        const Vec2 cakeMiddle = middleOf(plate()->childByName(assets::kFrosted)) + Vec2{95, 60};
        app_->touchDown(from);
        app_->step();
        auto moveTo = [this](Vec2 a, Vec2 b, int steps) {
            for (int i = 1; i <= steps; ++i) {
                app_->touchMove(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
                app_->step();
            }
        };
        moveTo(from, cream, 10);
        moveTo(cream, cakeMiddle, 10);
        moveTo(cakeMiddle, cakeMiddle + Vec2{-80, 0}, 6);
        app_->touchUp(cakeMiddle + Vec2{-80, 0});
        app_->step();
        wait(after);
    }
    void toppings() {
        for (const char* item : {assets::kFruitDish, assets::kBeanDish, assets::kChocolateDish}) {
            drag(onPage(3, item), plate());
            wait(0.6);
        }
    }
    // ---- the other four -------------------------------------------------------------------
    static Node* recipe(const char* name) { return rootChild(name); }
    static Node* in(const char* recipeName, const char* name) { return recipe(recipeName)->childByName(name); }
    static Node* onPageOf(const char* recipeName, int n, const char* name) {
        return in(recipeName, assets::kKitchenPages[static_cast<std::size_t>(n - 1)])->childByName(name);
    }
    void choose(const char* tableItem, double slide) {
        tap(middleOf(rootChild(tableItem)));
        wait(slide);
    }
    // Each item of a page into its recipe's bowl, waiting out its pour.
    void intoBowl(const char* recipeName, std::initializer_list<const char*> items) {
        for (const char* item : items) {
            drag(onPageOf(recipeName, 1, item), in(recipeName, assets::kKitchenBowl));
            wait(2.4);
        }
    }
    void mixIn(const char* recipeName) {
        drag(rootChild(assets::kKitchenMixer), in(recipeName, assets::kKitchenBowl));
        tap(middleOf(rootChild(assets::kMixerOnBowl)));
        wait(2.9);
    }
    void makeIceCream() {
        const char* r = assets::kIceCreamRecipe;
        choose(assets::kIceCreamPlace, 2.1);
        intoBowl(r, {assets::kEggBasket, assets::kMilk, assets::kCreamPack, assets::kSugar});
        mixIn(r);
        tap(middleOf(rootChild(assets::kFridge)));
        drag(in(r, assets::kKitchenBowl), rootChild(assets::kFridge));
        wait(2.4);
        drag(rootChild(assets::kBowlInFridge), in(r, assets::kKitchenBowl));
        wait(0.6);
        tap(middleOf(in(r, assets::kScoop)));
        wait(1.2);
        drag(in(r, assets::kScoop), in(r, assets::kIceCreamCup));
        for (const char* item : {assets::kNutsDish, assets::kFruitBitsDish, assets::kChocolateChipsDish,
                                 assets::kJamBottle, assets::kCreamBox}) {
            drag(onPageOf(r, 2, item), in(r, assets::kIceCreamCup));
            wait(0.6);
        }
        wait(2.4);
    }
    // The cookies up to the plate, in tin `tin` (0 to 2).
    void cookiesToThePlate(int tin) {
        const char* r = assets::kCookieRecipe;
        choose(assets::kCookiePlace, 0.1);
        intoBowl(r, {assets::kEggBasket, assets::kWheatFlour, assets::kMilk, assets::kSugar});
        mixIn(r);
        wait(1.6); // the tins slide in
        tap(middleOf(in(r, assets::kCookieTinChoices[static_cast<std::size_t>(tin)])));
        wait(0.7);
        drag(in(r, assets::kKitchenBowl), in(r, assets::kCookieTins[static_cast<std::size_t>(tin)]));
        wait(1.7);
        tap(middleOf(rootChild(assets::kStoveSwitch)));
        wait(4.1);
        tap(middleOf(rootChild(assets::kStoveSwitchOn)));
        drag(in(r, assets::kCookieTins[static_cast<std::size_t>(tin)]), in(r, assets::kCookiePlate));
        wait(1.7);
    }
    // The jam of jar `jam` spread on the cookie at `place` of the plate.
    void spreadJam(int jam, int tin, int place) {
        const char* r = assets::kCookieRecipe;
        Node* jar = onPageOf(r, 2, assets::kCookieJamJars[static_cast<std::size_t>(jam)]);
        Node* cookie = in(r, assets::kCookiePlate)->childByName(assets::kPlateCookies[static_cast<std::size_t>(tin * 3 + place)]);
        Node* spatula = onPageOf(r, 2, assets::kCookieJamSpatula);
        // The spatula's tip is this far from the finger; it comes down on
        // the cookie from above, touching no other on the way.
        const Size s = spatula->contentSize();
        const Vec2 on = middleOf(cookie) + Vec2{s.width * 0.3f, s.height * 0.3f};
        app_->touchDown(middleOf(jar));
        app_->step();
        const Vec2 from = middleOf(jar), above = on + Vec2{0, 120};
        for (int i = 1; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20;
            app_->touchMove(i <= 12 ? from + (above - from) * (t * 20 / 12) : above + (on - above) * ((t * 20 - 12) / 8));
            app_->step();
        }
        app_->touchUp(on);
        app_->step();
        wait(0.6);
    }
    void makeCookies() {
        cookiesToThePlate(0);
        for (int jam = 0; jam < 3; ++jam) spreadJam(jam, 0, jam);
        wait(3.4);
    }
    void fruitsIntoTheJuicer() {
        const char* r = assets::kJuiceRecipe;
        for (std::size_t f = 0; f < 3; ++f) {
            drag(in(r, assets::kFruitPlates[f])->childByName(assets::kFruits[f]), in(r, assets::kJuicerCup));
            wait(0.9);
        }
    }
    void makeJuice() {
        const char* r = assets::kJuiceRecipe;
        choose(assets::kJuicePlace, 2.1);
        fruitsIntoTheJuicer();
        tap(middleOf(in(r, assets::kJuicerBase)) + Vec2{-40, -10});
        wait(2.5);
        drag(in(r, assets::kJuicerCup), in(r, assets::kJuiceGlass));
        wait(5);
    }
    // The tea up to the boiled pot, the stove off.
    void boilTea() {
        const char* r = assets::kTeaRecipe;
        choose(assets::kTableTeapot, 0.1);
        drag(in(r, assets::kTeaLeafCup), in(r, assets::kPot));
        wait(0.8);
        drag(in(r, assets::kTeaWater), in(r, assets::kPot));
        wait(2.4);
        tap(middleOf(rootChild(assets::kStoveSwitch)));
        wait(4.1);
        tap(middleOf(rootChild(assets::kStoveSwitchOn)));
        wait(0.4);
    }
    void makeTea() {
        const char* r = assets::kTeaRecipe;
        boilTea();
        drag(in(r, assets::kStrainer), in(r, assets::kTeapot));
        wait(0.3);
        drag(in(r, assets::kPot), in(r, assets::kTeapot));
        wait(3.8);
        drag(in(r, assets::kTeapot), in(r, assets::kTeacup));
        wait(4.4);
    }

    // The cake up to its mocha cream, the knife waiting.
    void creamReady() {
        chooseCake();
        firstPage();
        mix();
        pourIntoTin();
        bake();
        turnOut();
        secondPage();
        mix();
    }
    // The cake from the table to the table.
    void makeCake() {
        creamReady();
        frost();
        toppings();
        wait(3.4); // a second's pause, the slide back and the flight
    }
};

} // namespace kitchentest
