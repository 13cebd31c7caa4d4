#pragma once
// House selection: the street of four houses. Touching a house zooms the
// street towards it and opens its room; house 4 checks the run's progress
// first and answers with the dialog box while the party is not ready.

#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameMediator.h"
#include "toolkit/HouseIndex.h"
#include "toolkit/Progress.h"

namespace engine {
class Action;
} // namespace engine

class SelectScene : public GameMediator, public progress::SelectScene {
public:
    static engine::Scene* createScene();
    static SelectScene* create();

    void initAnimation();
    // The kettle's or the flower pot's frame animation, by the node's name.
    static engine::Action* createAnimation(engine::Node* node);
    static void songtuShow(engine::Node* soil1, engine::Node* soil2, engine::Node* soil3);
    // Zooms the street: scale to (1 + amount) times the start scale and move
    // by amount x (dx, dy), both in 1 s.
    void bgMove(float amount, float dx, float dy);
    void openRoom_Alert(int index);

    bool onTouchBegan(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;

    // Which dialog house 4 answers with (0, 2, 3 or 4), or -1 when the party is ready.
    static int houseFourDialog();

private:
    SelectScene() : GameMediator(false) {}
    bool init() override;
    void popperBurst();
    void pulseShopItem(float baseScale);
    void openHouse(HouseIndex index, float dx, float dy, bool keepFountain);
    void removeFountain();

    engine::Node* houses_ = nullptr;
    float startScaleX_ = 1, startScaleY_ = 1;
    engine::Node* fountain_ = nullptr;
    bool touchEnabled_ = true;
};
