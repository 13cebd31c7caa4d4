#pragma once
// The kitchen on the headless game with its built assets, and the moves a
// player makes there: touching a food's place on the table, dragging an
// item by its middle onto a target, tapping. The steps of the cake are
// helpers, so each test can start from the step it is about.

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

    // A finger goes down on `from`, moves to `to` in `steps` even moves, one
    // a frame, and lifts.
    void drag(Vec2 from, Vec2 to, int steps = 20) {
        app_->touchDown(from);
        app_->step();
        for (int i = 1; i <= steps; ++i) {
            app_->touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            app_->step();
        }
        app_->touchUp(to);
        app_->step();
    }
    void drag(Node* item, Node* target, int steps = 20) { drag(middleOf(item), middleOf(target), steps); }
    void wait(double seconds) { app_->step(frames(seconds)); }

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
    // The knife into the cream, across the cake, and lifted.
    void frost() {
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
        wait(1.1);
    }
    void toppings() {
        for (const char* item : {assets::kFruitDish, assets::kBeanDish, assets::kChocolateDish}) {
            drag(onPage(3, item), plate());
            wait(0.6);
        }
    }
    // The cake from the table to the table.
    void makeCake() {
        chooseCake();
        firstPage();
        mix();
        pourIntoTin();
        bake();
        turnOut();
        secondPage();
        mix();
        frost();
        toppings();
        wait(3.4); // a second's pause, the slide back and the flight
    }
};

} // namespace kitchentest
