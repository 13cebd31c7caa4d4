// The hand mixer (carried onto the bowl, then tapped, it swings across the
// bowl for 2.8 s while the ingredients turn into batter) and the stove (a
// tap lights it; after 4 s of cooking another tap turns it off).

#include <climits>
#include <string>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "assets/cooking/names.h"
#include "assets/sounds/names.h"
#include "rooms/cooking/KitchenEffects.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;
using kitchen::fadeInFromNothing;

namespace {

// Runs the hand mixer and the stove as steps of one state number, _step, shared with the other
// parts of the room. A handler acts only at the steps it accepts. Dropping the mixer leaves _step
// as it is, so the tap that follows passes the same check; the swing then plays while the batter
// replaces the ingredients, and afterMixing moves the recipe on. The stove goes 15, 16, 17 for
// cookies and 24, 25, 26 for tea: lighting it needs the first number, turning it off the second.
// Touch is off while the mixer swings and while the stove cooks.
bool isMixingStep(int step) { return step == 1 || step == 6 || step == 9 || step == 14; }

// What goes into the batter at each mixing step, and the batter it becomes.
struct Mixing {
    int step;
    std::vector<const char*> ingredients;
    const char* batter;
};

// The steps here must match isMixingStep. A step accepted there but without a row here would swing
// the mixer and never reach afterMixing, so the recipe would stay at that step.
const Mixing kMixings[] = {
    {1, {assets::kEggsInBowl, assets::kFlourInBowl, assets::kSugarInBowl, assets::kButterInBowl, assets::kWaterInBowl},
     assets::kCakeBatter},
    {6, {assets::kMochaInBowl, assets::kCreamInBowl, assets::kCondensedInBowl, assets::kMilkInBowl},
     assets::kMochaCream},
    {9, {assets::kEggsInBowl, assets::kMilkInBowl, assets::kCreamInBowl, assets::kSugarInBowl}, assets::kIceCreamBatter},
    {14, {assets::kEggsInBowl, assets::kWheatInBowl, assets::kMilkInBowl, assets::kSugarInBowl}, assets::kCakeBatter},
};

} // namespace

// The drop is tested last, after the bowl and the step. _step is not changed here, because
// toolsJiaobanqiShakeFunc checks for the same mixing step.
void Room_Cooking::toolsJiaobanqiStartFunc(Touch* touch) {
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (!bowl || !isMixingStep(_step) || !dropOn(bowl, touch, false)) return;
    removeDropIcon();
    setClickTargetNode(nullptr);
    // The cookies' mixer went this far to the right; it goes back, and the
    // one on the bowl stands over the cookies' bowl.
    if (Node* mixer = rootChild(assets::kKitchenMixer)) mixer->setPosition(mixer->position() - Vec2{_cookieOffsetX, 0});
    if (Node* standing = rootChild(assets::kMixerOnBowl)) {
        // This shift is undone when the swing ends. With an offset of 120 the standing mixer moves
        // 120 right here and 120 left there; without the way back, the next cookies would find it
        // 120 too far right.
        if (isShown(_cookieNode)) standing->setPosition(standing->position() + Vec2{_cookieOffsetX, 0});
        standing->setVisible(true);
    }
    onEndCallBackManural();
    GameOther::shakeHand(bowl);
}

// Two chains run side by side: the swing, which gives touch back at its end, and the batter's fade
// and stirring, which calls afterMixing at its end.
void Room_Cooking::toolsJiaobanqiShakeFunc(Node* target) {
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (!target || !bowl || !_touchEnabled || !isMixingStep(_step)) return;
    GameSoundManager::getInstance()->playEffect(assets::kMixerEffect);
    setTouch(false);
    // The swing is the bowl's width less a margin, cut to a whole number. A bowl 300 wide at scale
    // 1 gives 250: the mixer goes 125 right, three times 250 left and back, then 125 left, ending
    // where it began after 0.2 + 3 x 0.8 + 0.2 = 2.8 s.
    const int w = static_cast<int>(bowl->contentSize().width - 50 * GameOther::getWindowSmallScale());
    const auto fw = static_cast<float>(w), fh = static_cast<float>(w / 2);
    target->runAction(Sequence::create(
        {MoveBy::create(0.2, {fh, 0}),
         Repeat::create(Sequence::create({MoveBy::create(0.4, {-fw, 0}), MoveBy::create(0.4, {fw, 0})}), 3),
         MoveBy::create(0.2, {-fh, 0}), Hide::create(), CallFunc::create([this](Node* mixer) {
             setTouch(true);
             if (isShown(_cookieNode)) mixer->setPosition(mixer->position() - Vec2{_cookieOffsetX, 0});
         })}));
    if (Node* whisks = target->childByName(assets::kMixerWhisks)) {
        whisks->runAction(Animate::create(animationFrames(whisks->name()), 0.1, 14, true));
    }
    for (const Mixing& mixing : kMixings) {
        if (mixing.step != _step) continue;
        for (const char* name : mixing.ingredients) {
            if (Node* n = bowl->childByName(name)) n->runAction(FadeOut::create(1));
        }
        Node* batter = bowl->childByName(mixing.batter);
        // With no batter picture there is no animation to wait for, so the recipe moves on at once
        // instead of stopping here.
        if (!batter) return afterMixing();
        // Opacity goes to 0 before the batter is made visible, so it fades in rather than
        // appearing at full strength.
        batter->setOpacity(0);
        batter->setVisible(true);
        batter->runAction(Sequence::create({FadeIn::create(0.5), Animate::create(animationFrames(batter->name()), 0.2, 3, true),
                                            CallFunc::create([this] { afterMixing(); })}));
    }
}

// Each branch sets _step to 2, which is no mixing step, so the mixer handlers refuse further use
// until endOfPour sets a new one.
void Room_Cooking::afterMixing() {
    Node* mixer = rootChild(assets::kKitchenMixer);
    if (_step == 1 || _step == 6) { // the cake
        setNodeHide(mixer);
        onEndCallBackManural();
        if (_step == 6) { // the mocha cream: the knife comes to spread it
            Node* knife = recipeChild(assets::kKnife);
            setNodeShow(knife);
            GameOther::handFunc(this, knife, recipeChild(assets::kKitchenBowl), false);
        } else { // the batter: the cake tin comes
            dangaomojuShow();
            GameOther::handFunc(this, recipeChild(assets::kKitchenBowl), recipeChild(assets::kCakeTin), false);
        }
        // Set only after the inner test for step 6; any earlier and the mocha cream would be taken
        // for the cake batter.
        _step = 2;
    } else if (_step == 9) { // the ice cream's cream: the fridge is next
        _step = 2;
        setNodeHide(mixer);
        onEndCallBackManural();
        GameOther::clickHandFunc(this, rootChild(assets::kFridge), _layoutScaleX, _layoutScaleY, false);
    } else if (_step == 14) { // the cookie dough: the tins come to be chosen
        _step = 2;
        setNodeHide(mixer);
        slideInMould(0);
        onEndCallBackManural();
    }
}

// _step keeps its value for the whole 4 s, because cookOnStove reads it halfway to tell cookies
// from tea. Only the last callback raises it, and until then toolsTurnoffZaotaiFunc ignores taps.
void Room_Cooking::toolsTurnonZaotaiFunc() {
    if (!(isShown(_cookieNode) || isShown(_teaNode)) || !(_step == 15 || _step == 24) || !_touchEnabled) return;
    GameSoundManager::getInstance()->playEffect(assets::kStoveOnEffect);
    setTouch(false);
    if (Node* on = rootChild(assets::kStoveSwitchOn)) on->setVisible(true);
    Node* flame = rootChild(assets::kFlame);
    if (!flame) return;
    flame->setVisible(true);
    // It burns until the stove is turned off, which stops it.
    flame->runAction(Sequence::create({Animate::create(animationFrames(flame->name()), 0.2, UINT_MAX, true), Hide::create()}));
    // A second chain on the same flame, next to the burning. It has reached its last action before
    // the stove can be turned off, so the stopAllActions there does not cut the cooking short.
    flame->runAction(Sequence::create({Delay::create(2), CallFunc::create([this] { cookOnStove(); }), Delay::create(2),
                                       CallFunc::create([this] {
                                           setTouch(true);
                                           _step = _step == 15 ? 16 : 25;
                                           GameOther::clickHandFunc(this, rootChild(assets::kStoveSwitch),
                                                                    _layoutScaleX, _layoutScaleY, true);
                                       })}));
}

// Called 2 s after lighting. The caller lets in steps 15 and 24 only, so whatever is not 15 is the
// tea.
void Room_Cooking::cookOnStove() {
    if (_step == 15) { // the cookies bake in the chosen tin
        Node* tin = recipeChild(_mouldName.c_str());
        for (const char* cookie : assets::kCookiesBaked) fadeInFromNothing(tin ? tin->childByName(cookie) : nullptr, 0.5);
        return;
    }
    // The sound loops until toolsTurnoffZaotaiFunc stops it by the same name; the cookies return
    // before this line.
    GameSoundManager::getInstance()->playLoopEffect(assets::kKettleBoilEffect, true);
    Node* pot = recipeChild(assets::kPot);
    if (!pot) return;
    fadeInFromNothing(pot->childByName(assets::kPotTea), 2);
    fadeInFromNothing(pot->childByName(assets::kPotBoiledLeaves), 0.5);
    if (Node* raw = pot->childByName(assets::kPotLeaves)) raw->runAction(FadeOut::create(0.5));
}

void Room_Cooking::toolsTurnoffZaotaiFunc() {
    if (_step != 16 && _step != 25) return;
    GameSoundManager::getInstance()->stopLoopEffect(assets::kKettleBoilEffect);
    GameSoundManager::getInstance()->playEffect(assets::kStoveOnEffect);
    if (_step == 16) {
        _step = 17;
        Node* plate = recipeChild(assets::kCookiePlate);
        if (plate) plate->setVisible(true);
        GameOther::handFunc(this, recipeChild(assets::kCookieTins[0]), plate, false);
    } else {
        _step = 26;
        // The teapot grows from nothing, so its scale is set to 0 before the action starts. With
        // two tea hints already given, the setPageShake below gives the third, the strainer to the
        // teapot.
        if (Node* teapot = recipeChild(assets::kTeapot)) {
            teapot->setVisible(true);
            teapot->setScale(0);
            teapot->runAction(ScaleTo::create(0.3, 1));
        }
        setPageShake();
    }
    if (Node* flame = rootChild(assets::kFlame)) {
        flame->stopAllActions();
        flame->setVisible(false);
    }
    if (Node* on = rootChild(assets::kStoveSwitchOn)) on->setVisible(false);
}
