#pragma once
// The shop: the witch stands by her shopping list and the goods stand on
// the shelves below it (StreetMediator). At first only the teapot has its
// colours and a hand shows how to drag it into her basket; buying it opens
// the shop: the goods get their colours and the shelves scroll. Each good
// dropped into the basket flies in with a spin, shows in the basket and is
// ticked on the list; one second after the tenth lands, the decorating room
// opens.

#include <string>

#include "engine/armature/Armature.h"
#include "engine/input/Touch.h"
#include "framework/GameDropMediator.h"
#include "rooms/shopping/GreyLook.h"

class StreetMediator;

class Room_Shopping : public GameDropMediator {
public:
    // The witch "xiaomonv"; null while no shop is open.
    static engine::Armature* babyArmature;

    static Room_Shopping* create();

    // The basket test, on every move while a good is held: a good of the
    // list dropped on the basket is bought.
    void decodeGameEffect(engine::Touch* touch);
    // The grey look, and back to the standard one.
    void graySprite(engine::Sprite* sprite) const;
    static void graySprite1(engine::Sprite* sprite);
    void touchEnd();

    int purchases() const { return purchases_; }
    StreetMediator* shelves() const { return shelves_; }
    engine::Node* listLayout() const { return listLayout_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;

    bool init() override;

protected:
    Room_Shopping() = default;
    ~Room_Shopping() override;

private:
    void buildWitch();
    // The guide hand from the teapot on its shelf to the basket, now or a
    // moment after a touch while the shop is still locked.
    void showTheWay();
    void showTheWayLater();
    // Whether the held good is over the basket (the basket test of the Part).
    bool isOverBasket(engine::Touch* touch, const engine::Node& held) const;
    void shakeBasket();
    // The bought good flies from the finger into the basket.
    void flyIntoBasket(const std::string& good);
    void land(engine::Node* flyer, const std::string& good);
    void openShop();
    engine::Node* listChild(const char* name) const;

    StreetMediator* shelves_ = nullptr; // child of this room
    engine::Node* listLayout_ = nullptr; // child of this room
    GreyLook greyLook_; // one program for every grey good
    float listScaleX_ = 1, listScaleY_ = 1;
    engine::Vec2 touchBegin_;
    int purchases_ = 0; // goods taken by the basket
    int landed_ = 0;    // of those, the ones that have landed in it
};
