// The ice cream after its mixing: the bowl chilled in the fridge and taken
// out again, a ball scooped into the cup, and five toppings in their order.

#include <string>

#include "assets/cooking/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/cooking/KitchenEffects.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;
using kitchen::show;

namespace {

void play(const char* effect) { GameSoundManager::getInstance()->playEffect(effect); }

} // namespace

// Only a door that is still shut plays the sound and sets _fridgeOpen, which
// toolsPutInBingxiangFunc needs before it accepts the bowl. Calling this again with the door open
// just renews the hand hint.
void Room_Cooking::openFridge() {
    Node* door = rootChild(assets::kFridgeOpen);
    if (door && !door->isVisible()) {
        door->setVisible(true);
        play(assets::kFridgeOpenEffect);
        _fridgeOpen = true;
    }
    GameOther::removeClickHandFunc(this);
    GameOther::handFunc(this, recipeChild(assets::kKitchenBowl), rootChild(assets::kBowlInFridge), false);
}

// Clearing _fridgeOpen and moving to step 10 at once keeps a second drop from starting the
// chilling again. The door shuts at 0.2 s and opens at 2.2 s, when the hint to take the bowl out
// appears and the drag ends.
void Room_Cooking::toolsPutInBingxiangFunc(Touch* touch) {
    if (!_fridgeOpen || _step != 2 || !dropOn(rootChild(assets::kFridge), touch, false)) return;
    _fridgeOpen = false;
    _step = 10;
    removeDropIcon();
    setClickTargetNode(nullptr);
    Node* inFridge = rootChild(assets::kBowlInFridge);
    // The bowl in the fridge carries the whole sequence, so without it the drag has to be ended
    // here.
    if (!inFridge) return onEndCallBackManural();
    inFridge->setVisible(true);
    // The door closes on the bowl for 2 s; the bowl is still being carried
    // until it opens again, so nothing else can be picked up meanwhile.
    inFridge->runAction(Sequence::create({Delay::create(0.2), CallFunc::create([this](Node* bowl) {
                                              // The bowl is hidden together with the open door, so
                                              // that it is not seen in front of the closed fridge.
                                              // The sequence goes on running on the hidden bowl
                                              // and shows it again after the 2 s.
                                              bowl->setVisible(false);
                                              show(rootChild(assets::kFridgeOpen), false);
                                              play(assets::kFridgeCloseEffect);
                                          }),
                                          Delay::create(2), CallFunc::create([this](Node* bowl) {
                                              bowl->setVisible(true);
                                              show(rootChild(assets::kFridgeOpen));
                                              play(assets::kFridgeOpenEffect);
                                              GameOther::handFunc(this, bowl, recipeChild(assets::kKitchenBowl), false);
                                              onEndCallBackManural();
                                          })}));
}

// Undoes the chilling picture in one go: the bowl leaves the fridge, the one on the table returns
// with its shadow, and the door shuts. Step 11 bars a repeat, and the scoop then fades in.
void Room_Cooking::toolsPutOutBingxiangFunc(Touch* touch) {
    // The bowl's own place counts although the bowl is not there.
    if (_step != 10 || !dropOn(recipeChild(assets::kKitchenBowl), touch, false, true)) return;
    _step = 11;
    removeDropIcon();
    setClickTargetNode(nullptr);
    onEndCallBackManural();
    show(rootChild(assets::kBowlInFridge), false);
    show(recipeChild(assets::kKitchenBowl));
    show(rootChild(assets::kFridgeOpen), false);
    play(assets::kFridgeCloseEffect);
    if (Node* spoon = recipeChild(assets::kScoop)) {
        // The scoop starts transparent so that it fades in over 0.5 s. The hand hint waits for the
        // end of that fade, when the scoop can be clearly seen.
        spoon->setOpacity(0);
        spoon->setVisible(true);
        spoon->runAction(Sequence::create({FadeIn::create(0.5), CallFunc::create([this](Node* s) {
                                               GameOther::handFunc(this, s, recipeChild(assets::kKitchenBowl), false);
                                           })}));
    }
    show(recipeChild(assets::kKitchenBowlShadow));
}

// Two sequences run on the scoop side by side. One moves it for 0.5 s and then plays its scooping
// frames; the other waits 0.9 s, which is 0.4 s into those frames, and then changes the pictures.
void Room_Cooking::toolsShaoziFunc(Touch*) {
    Node* spoon = recipeChild(assets::kScoop);
    Node* place = recipeChild(assets::kScoopPlace);
    if (!spoon || !place) return;
    // The home is noted before the scoop moves, because toolsShaoziToCupFunc puts it back there
    // after the ball has been dropped.
    _spoonHome = spoon->position();
    spoon->runAction(Sequence::create({MoveTo::create(0.5, place->position()), createAnimation(spoon)}));
    // Just before the scoop comes up, the ball is on it and gone from the bowl.
    spoon->runAction(Sequence::create({Delay::create(0.9), CallFunc::create([this](Node* s) {
                                           if (Node* bowl = recipeChild(assets::kKitchenBowl)) {
                                               show(bowl->childByName(assets::kScoopedCream));
                                           }
                                           show(s->childByName(assets::kBallOnScoop));
                                           GameOther::handFunc(this, s, recipeChild(assets::kIceCreamCup), false);
                                       })}));
}

// The step is tested but left at 12, since the toppings that follow on the second page are
// accepted at that same step.
void Room_Cooking::toolsShaoziToCupFunc(Touch* touch) {
    Node* cup = recipeChild(assets::kIceCreamCup);
    if (_step != 12 || !dropOn(cup, touch, true)) return;
    // The scoop is hidden, sent home and stripped of its ball together, so that it is ready for
    // the next ice cream.
    if (Node* spoon = getDropTargetNode()) {
        spoon->setVisible(false);
        spoon->setPosition(_spoonHome);
        show(spoon->childByName(assets::kBallOnScoop), false);
    }
    setClickTargetNode(nullptr);
    onEndCallBackManural();
    show(cup->childByName(assets::kIceCreamBallInCup));
    show(recipeChild(assets::kKitchenPages[0]), false);
    show(recipeChild(assets::kKitchenPages[1]));
    setPageShake();
}

// One handler serves all five toppings, and the name of what was dragged decides which picture
// appears on the ball. The step stays 12 until the cream sets it to 13, after which further drops
// are refused.
void Room_Cooking::toolsJianguoToCupFunc(Touch* touch) {
    Node* cup = recipeChild(assets::kIceCreamCup);
    if (_step != 12 || !dropOn(cup, touch, true)) return;
    Node* dragged = getDropTargetNode();
    const std::string name = dragged->name();
    // The spatulas' jar and box were what wobbled.
    Node* wobbling = name == assets::kJamSpatula    ? GameOther::seekNodeByName(_recipeNode, assets::kJamBottle)
                     : name == assets::kCreamSpatula ? GameOther::seekNodeByName(_recipeNode, assets::kCreamBox)
                                                     : dragged;
    if (wobbling) wobbling->stopAllActions();
    setClickTargetNode(nullptr);
    onEndCallBackManural();
    // The tests run in order and the cream is what remains. For the jam spatula the first three
    // fail and the fourth gives kJamOnBall.
    const char* topping = name == assets::kNutsDish             ? assets::kNutsOnBall
                          : name == assets::kFruitBitsDish      ? assets::kFruitBitsOnBall
                          : name == assets::kChocolateChipsDish ? assets::kChocolateOnBall
                          : name == assets::kJamSpatula         ? assets::kJamOnBall
                                                                : assets::kCreamOnBall;
    if (name == assets::kCreamSpatula) { // the last topping: to the table
        _step = 13;
        screenMoveRightX();
    }
    setPageShake();
    show(cup->childByName(topping));
}
