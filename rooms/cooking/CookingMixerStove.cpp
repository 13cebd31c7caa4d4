// The hand mixer: carried onto the bowl, then tapped, it swings across the
// bowl for 2.8 s while the ingredients turn into batter.

#include <string>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "assets/cooking/names.h"
#include "assets/sounds/names.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

bool isMixingStep(int step) { return step == 1 || step == 6; }

// What goes into the batter at each mixing step, and the batter it becomes.
struct Mixing {
    int step;
    std::vector<const char*> ingredients;
    const char* batter;
};

const Mixing kMixings[] = {
    {1, {assets::kEggsInBowl, assets::kFlourInBowl, assets::kSugarInBowl, assets::kButterInBowl, assets::kWaterInBowl},
     assets::kCakeBatter},
    {6, {assets::kMochaInBowl, assets::kCreamInBowl, assets::kCondensedInBowl, assets::kMilkInBowl},
     assets::kMochaCream},
};

} // namespace

void Room_Cooking::toolsJiaobanqiStartFunc(Touch* touch) {
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (!bowl || !isMixingStep(_step) || !dropOn(bowl, touch, false)) return;
    removeDropIcon();
    setClickTargetNode(nullptr);
    if (Node* standing = rootChild(assets::kMixerOnBowl)) standing->setVisible(true);
    onEndCallBackManural();
    GameOther::shakeHand(bowl);
}

void Room_Cooking::toolsJiaobanqiShakeFunc(Node* target) {
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (!target || !bowl || !_touchEnabled || !isMixingStep(_step)) return;
    GameSoundManager::getInstance()->playEffect(assets::kMixerEffect);
    setTouch(false);
    const int w = static_cast<int>(bowl->contentSize().width - 50 * GameOther::getWindowSmallScale());
    const auto fw = static_cast<float>(w), fh = static_cast<float>(w / 2);
    target->runAction(Sequence::create(
        {MoveBy::create(0.2, {fh, 0}),
         Repeat::create(Sequence::create({MoveBy::create(0.4, {-fw, 0}), MoveBy::create(0.4, {fw, 0})}), 3),
         MoveBy::create(0.2, {-fh, 0}), Hide::create(), CallFunc::create([this] { setTouch(true); })}));
    if (Node* whisks = target->childByName(assets::kMixerWhisks)) {
        whisks->runAction(Animate::create(animationFrames(whisks->name()), 0.1, 14, true));
    }
    for (const Mixing& mixing : kMixings) {
        if (mixing.step != _step) continue;
        for (const char* name : mixing.ingredients) {
            if (Node* n = bowl->childByName(name)) n->runAction(FadeOut::create(1));
        }
        Node* batter = bowl->childByName(mixing.batter);
        if (!batter) return afterMixing();
        batter->setOpacity(0);
        batter->setVisible(true);
        batter->runAction(Sequence::create({FadeIn::create(0.5), Animate::create(animationFrames(batter->name()), 0.2, 3, true),
                                            CallFunc::create([this] { afterMixing(); })}));
    }
}

void Room_Cooking::afterMixing() {
    if (_step != 1 && _step != 6) return;
    setNodeHide(rootChild(assets::kKitchenMixer));
    onEndCallBackManural();
    if (_step == 6) { // the mocha cream: the knife comes to spread it
        Node* knife = recipeChild(assets::kKnife);
        setNodeShow(knife);
        GameOther::handFunc(this, knife, recipeChild(assets::kKitchenBowl), false);
    } else { // the batter: the cake tin comes
        dangaomojuShow();
        GameOther::handFunc(this, recipeChild(assets::kKitchenBowl), recipeChild(assets::kCakeTin), false);
    }
    _step = 2;
}
