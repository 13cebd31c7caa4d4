// Into the bowl: an egg cracked over it, the butter dropped in, and every
// bag, bottle and box poured: the pack tilts as it is carried, flies to its
// pouring place, pours for 1.6 s while its contents fade in in the bowl.

#include <string>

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

// Puts ingredients into the bowl: the egg and the butter have handlers of their own, while the
// poured packs share one path driven by a table. A pack dropped on the bowl goes from
// toolsDangaoQingdaoFunc to pourIntoBowl and then to endOfPour, each started by the end of the
// previous animation, or directly when there is nothing to animate. The stages share
// _cookieOffsetX, which moves the pouring place for the cookies and must be settled before
// pourIntoBowl reads it. Each ingredient ends by asking for the next hint, except the last pack of
// a page, which sets a mixing step and shows the mixer.
struct Pack {
    const char* item;
    float tiltLimit;     // degrees; the carried copy turns until it has passed it
    const char* sound;   // none for powders
    const char* marker;  // the pack tilted at its pouring place (layout root)
    const char* picture; // the pour picture that plays the stream (layout root)
    const char* content; // what shows in the bowl
};

// Item names must be unique, since packOf returns the first match. A pack that becomes the last of
// its page also needs its line in endOfPour.
constexpr Pack kPacks[] = {
    {assets::kFlour, -45, nullptr, assets::kFlourMarker, assets::kFlourStream, assets::kFlourInBowl},
    {assets::kSugar, -80, assets::kPourLiquidEffect, assets::kSugarMarker, assets::kSugarStream, assets::kSugarInBowl},
    {assets::kWater, -45, assets::kPourLiquidEffect, assets::kWaterMarker, assets::kWaterStream, assets::kWaterInBowl},
    {assets::kMocha, -45, assets::kPourLiquidEffect, assets::kMochaMarker, assets::kMochaStream, assets::kMochaInBowl},
    {assets::kCreamPack, -45, assets::kPourLiquidEffect, assets::kCreamMarker, assets::kCreamStream,
     assets::kCreamInBowl},
    {assets::kCondensed, -45, assets::kPourLiquidEffect, assets::kCondensedMarker, assets::kCondensedStream,
     assets::kCondensedInBowl},
    {assets::kMilk, -45, assets::kPourLiquidEffect, assets::kMilkMarker, assets::kMilkStream, assets::kMilkInBowl},
    {assets::kWheatFlour, -45, nullptr, assets::kWheatFlourMarker, assets::kWheatFlourStream, assets::kWheatInBowl},
};

// Gives nullptr for items that are not poured, such as the egg basket and the butter dish.
// toolsDangaoQingdaoFunc relies on this to ignore them.
const Pack* packOf(const std::string& item) {
    for (const Pack& p : kPacks) {
        if (item == p.item) return &p;
    }
    return nullptr;
}

// Leaves the node visible but fully transparent; the caller must run the fade that brings it up.
void showFaded(Node* n) {
    if (!n) return;
    n->setOpacity(0);
    n->setVisible(true);
}

} // namespace

void Room_Cooking::toolsJidanFunc(Touch* touch) {
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (!bowl || !_touchEnabled || !dropOn(bowl, touch, false)) return;
    Node* egg = getDropTargetNode();
    setTouch(false);
    removeDropIcon();
    setClickTargetNode(nullptr);
    GameSoundManager::getInstance()->playEffect(assets::kEggCrackEffect);
    Animate* crack = createAnimation(egg);
    // An empty sprite that only carries the cracking animation. It stands one bowl height above
    // the bowl's position: with the bowl at y 200 and 150 high, at y 350.
    Sprite* holder = Sprite::create();
    _recipeNode->addChild(holder);
    holder->setPosition(bowl->position().x, bowl->position().y + bowl->contentSize().height);
    holder->runAction(Sequence::create({crack, CallFunc::create([this, bowl] {
                                            if (Node* yolk = bowl->childByName(assets::kEggsInBowl)) {
                                                // Mixing fades the ingredients to opacity 0, and the
                                                // recipe's setup hides them without restoring it.
                                                // Without this line the eggs of a second round would
                                                // be visible yet transparent.
                                                yolk->setOpacity(255);
                                                yolk->setVisible(true);
                                            }
                                            onEndCallBackManural();
                                            setPageShake();
                                        })}));
}

// The butter has no animation to wait for, so it shows and the next hint comes within the same
// call.
void Room_Cooking::toolsHuangyouFunc(Touch* touch) {
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (!bowl || !_touchEnabled || !dropOn(bowl, touch, true)) return;
    setTouch(false);
    setClickTargetNode(nullptr);
    if (Node* butter = bowl->childByName(assets::kButterInBowl)) {
        butter->setOpacity(255);
        butter->setVisible(true);
    }
    onEndCallBackManural();
    setPageShake();
}

void Room_Cooking::toolsDangaoQingdaoFunc(Touch* touch) {
    Node* dragged = getDropTargetNode();
    const Pack* pack = dragged ? packOf(dragged->name()) : nullptr;
    if (!pack) return;
    // Tilting comes before the drop test, so the pack turns while it is still being carried and
    // not only once it is over the bowl.
    tiltCarried(pack->tiltLimit);
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (!bowl || !_touchEnabled || !dropOn(bowl, touch, false)) return;
    Node* marker = rootChild(pack->marker);
    if (!marker) return;
    _pourTilt = 0;
    dragged->stopAllActions();
    setTouch(false);
    setClickTargetNode(nullptr);
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    // The marker's place on the screen: the cookies pour this far to the right.
    Vec2 pourPoint;
    if (isShown(_cookieNode)) {
        pourPoint = marker->parent()->convertToWorldSpace(marker->position() + Vec2{_cookieOffsetX, 0});
    } else {
        // Clears what an earlier cookie recipe may have left, so that pourIntoBowl shifts the
        // marker and the stream by nothing. The point below is the marker's position scaled: (400,
        // 300) at scale 0.5 gives (200, 150).
        _cookieOffsetX = 0;
        pourPoint = {marker->position().x * _layoutScaleX, marker->position().y * _layoutScaleY};
    }
    // The name is copied into the callback, which runs 0.2 s after this function has returned.
    const std::string item = pack->item;
    if (!moving) return pourIntoBowl(item);
    moving->runAction(Sequence::create({MoveTo::create(0.2, pourPoint), CallFunc::create([this, item](Node* copy) {
                                            // The flying copy goes before the marker is shown in
                                            // its place, so two packs are not seen at once.
                                            copy->removeFromParent();
                                            pourIntoBowl(item);
                                        })}));
}

// The name must be one that packOf knows, as the result is used unchecked; the caller passes the
// name from a row it has already found.
void Room_Cooking::pourIntoBowl(const std::string& item) {
    const Pack* pack = packOf(item);
    Node* marker = rootChild(pack->marker);
    Node* picture = rootChild(pack->picture);
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (pack->sound) GameSoundManager::getInstance()->playEffect(pack->sound);
    if (marker) marker->setVisible(true);
    Node* dragged = getDropTargetNode();
    Animate* pour = createAnimation(dragged);
    // Both homes are saved before the shift, for endOfPour to restore. With home at x 400 and an
    // offset of 120 the pack pours at 520 and returns to 400; otherwise each cookie pour would
    // start 120 further right.
    const Vec2 markerHome = marker ? marker->position() : Vec2{};
    const Vec2 pictureHome = picture ? picture->position() : Vec2{};
    if (marker) marker->setPosition(markerHome + Vec2{_cookieOffsetX, 0});
    Node* content = bowl ? bowl->childByName(pack->content) : nullptr;
    if (content) {
        showFaded(content);
        // The fade lasts as long as the pour, so the ingredient is fully there just as the stream
        // ends.
        content->runAction(FadeIn::create(pour->duration()));
    }
    if (!picture) return endOfPour(item, nullptr, pictureHome, marker, markerHome);
    picture->setVisible(true);
    picture->setPosition(pictureHome + Vec2{_cookieOffsetX, 0});
    Ptr<Node> heldMarker(marker);
    picture->runAction(Sequence::create({pour, CallFunc::create([this, item, pictureHome, heldMarker, markerHome](Node* p) {
                                             endOfPour(item, p, pictureHome, heldMarker.get(), markerHome);
                                         })}));
}

void Room_Cooking::endOfPour(const std::string& item, Node* picture, Vec2 pictureHome, Node* marker, Vec2 markerHome) {
    // The last pack of a page brings out the mixer.
    int mixing = 0;
    // Recipe and item are tested together because packs are shared: milk ends the cake's second
    // page, but in the ice cream it is followed by cream and sugar. These pairs must follow the
    // order of the hint lists.
    if (isShown(_cakeNode) && item == assets::kWater) mixing = 1;
    if (isShown(_cakeNode) && item == assets::kMilk) mixing = 6;
    if (isShown(_iceCreamNode) && item == assets::kSugar) mixing = 9;
    if (isShown(_cookieNode) && item == assets::kSugar) mixing = 14;
    if (mixing) {
        _step = mixing;
        Node* mixer = rootChild(assets::kKitchenMixer);
        setNodeShow(mixer);
        GameOther::handFunc(this, mixer, recipeChild(assets::kKitchenBowl), false);
        // The next page counts from its first item. After the cake's five first ingredients the
        // index is 5, past the four items of the second page, so setPageShake would give no hint
        // there.
        _hintIndex = 0;
    } else {
        setPageShake();
    }
    if (picture) {
        picture->setVisible(false);
        picture->setPosition(pictureHome);
    }
    if (marker) {
        // The marker goes home only after fading, so it is not seen to jump. Its opacity returns
        // to 255 because pourIntoBowl only makes it visible, and the same marker serves several
        // recipes.
        marker->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create([markerHome](Node* m) {
                                                m->setPosition(markerHome);
                                                m->setVisible(false);
                                                m->setOpacity(255);
                                                m->stopAllActions();
                                            })}));
    }
    onEndCallBackManural();
}
