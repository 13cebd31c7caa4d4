#pragma once
// The whole game opened at the shop, and the moves a player makes there:
// dragging a good by its middle, dropping it in the witch's basket,
// swiping the shelves by the floor in front of them.

#include <algorithm>
#include <cmath>
#include <string>

#include "../../support/GameRun.h"
#include "assets/pictures/names.h"
#include "engine/armature/Armature.h"
#include "engine/core/Stage.h"
#include "rooms/shopping/Room_Shopping.h"
#include "assets/shopping/names.h"
#include "rooms/shopping/ShoppingList.h"
#include "rooms/shopping/StreetMediator.h"
#include "shell/GameScene.h"

namespace shoptest {

using namespace engine;

class ShopRun : public support::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        openShop();
    }

    void openShop() {
        app_->step(frames(1.5) + 2); // past the splash
        Stage::shared().replaceScene(GameScene::createScene(HOUSE_SHOPPING));
        app_->step(2);
        ASSERT_NE(room(), nullptr);
    }

    static Room_Shopping* room() { return dynamic_cast<Room_Shopping*>(GameScene::gameMediator); }
    static Node* shelves() { return StreetMediator::_bg; }
    static float shelvesX() { return shelves()->position().x; }
    static Node* good(const std::string& name) { return shelves()->childByName(name); }
    static Sprite* goodSprite(const std::string& name) { return dynamic_cast<Sprite*>(good(name)); }
    static Bone* bone(const char* name) { return Room_Shopping::babyArmature->bone(name); }
    static Node* tick(std::size_t place) {
        return room()->listLayout()->childByName(assets::kListNode)->childByName(assets::kListTickNodes[place]);
    }
    static Node* cover() { return room()->listLayout()->childByName(assets::kCoverNode); }

    // The middle of the basket's picture, in the window.
    static Vec2 basket() {
        const Rect box = bone(assets::kBasketBone)->displayBoundingBox();
        return Room_Shopping::babyArmature->convertToWorldSpace(box.origin +
                                                                Vec2{box.size.width * 0.5f, box.size.height * 0.5f});
    }
    // A point on the floor in front of the shelves: no good stands there.
    static constexpr Vec2 kFloor{700, 60};

    // Moves the shelves by about dx with a slow swipe on the floor (no glide).
    void swipeBy(float dx) {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(dx) / 8)));
        drag(kFloor, kFloor + Vec2{dx, 0}, steps);
    }
    // Swipes until the good stands clear of the list and the menu, near x 650.
    void bringIntoView(const std::string& name) {
        for (int tries = 0; tries < 6; ++tries) {
            const float x = middleOf(good(name)).x;
            if (x > 480 && x < 900) return;
            const float dx = 650 - x;
            swipeBy(std::clamp(dx, -500.f, 500.f));
        }
    }
    // Drags a good into the basket; it is in the air until it lands.
    void dropInBasket(const std::string& name) {
        bringIntoView(name);
        drag(middleOf(good(name)), basket());
    }
    // Drops a good in the basket and waits until it has landed.
    void buy(const std::string& name) {
        dropInBasket(name);
        app_->step(frames(0.7) + 1);
    }
    // Whether the loading picture of the way out is on the room.
    bool leaving() {
        if (!room()) return false; // gone already
        for (Node* child : room()->children()) {
            if (auto* s = dynamic_cast<Sprite*>(child); s && s->pictureName() == assets::kLoadingPicture) return true;
        }
        return false;
    }
};

// The shop once the teapot is in the basket: the goods have their colours
// and the shelves scroll.
class OpenShop : public ShopRun {
protected:
    void SetUp() override {
        ShopRun::SetUp();
        buy(assets::kTeapotNode);
        ASSERT_TRUE(StreetMediator::isCanTouchMove);
    }
};

} // namespace shoptest
