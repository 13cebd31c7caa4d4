// The juice: three fruits dropped into the juicer (its lid lifts while a
// fruit is held), the juicer started, and its cup poured into the glass,
// which fills in three stages before it goes to the table.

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
using kitchen::fadeInFromNothing;

namespace {

// The lid's moves off the cup and back, each run once at a time.
constexpr int kLidOffTag = 1001;
constexpr int kLidBackTag = 1002;
// Fruit copies in the juicer are the recipe node's children of this z-order.
constexpr int kFruitInJuicerZ = -1;

// The juicer's shake: 15 times a little to the right and back, 2.4 s.
Action* shake() {
    return Repeat::create(Sequence::create({MoveBy::create(0.08, {15, 0}), MoveBy::create(0.08, {-15, 0})}), 15);
}

} // namespace

void Room_Cooking::toolsShuiguoTouchBegan(Touch*) {
    if (Node* lid = recipeChild(assets::kJuicerLid)) {
        lid->runAction(Spawn::create({MoveBy::create(0.3, {50, 50}), RotateBy::create(0.3, 45)}));
    }
}

void Room_Cooking::toolsShuiguoTouchEnd() {
    Node* lid = recipeChild(assets::kJuicerLid);
    if (!lid) return;
    lid->stopAllActions();
    lid->runAction(Spawn::create({MoveTo::create(0.3, _lidHome), RotateTo::create(0.3, 0)}));
}

void Room_Cooking::toolsShuiguoFunc(Touch* touch) {
    Sprite* floating = dropIcon();
    if (!floating || !_touchEnabled || !dropOn(recipeChild(assets::kJuicerCup), touch, true)) return;
    setTouch(false);
    setClickTargetNode(nullptr);
    Sprite* fruit = cloneSprite(floating);
    fruit->setPosition(_recipeNode->convertToNodeSpace(floating->position()));
    _recipeNode->addChild(fruit, kFruitInJuicerZ);
    Node* base = recipeChild(assets::kJuicerBase);
    fruit->runAction(Sequence::create({Spawn::create({ScaleTo::create(0.3, 0.5),
                                                      MoveTo::create(0.3, base ? base->position() : fruit->position())}),
                                       CallFunc::create([this] { setPageShake(); })}));
    toolsShuiguoTouchEnd();
    onEndCallBackManural(); // the plate fades away
}

void Room_Cooking::toolsZhazhijiFunc(Touch*) {
    _step = 21;
    // The fruit copies go; the first child (the juicer's base, ordered first) is never one.
    const auto children = _recipeNode->children();
    for (std::size_t i = children.size(); i-- > 1;) {
        if (children[i]->localZOrder() == kFruitInJuicerZ) children[i]->removeFromParent();
    }
    GameSoundManager::getInstance()->playEffect(assets::kJuicerEffect);
    Node* light = recipeChild(assets::kJuicerLight);
    if (light) light->setVisible(true); // it stays lit
    for (const char* part : {assets::kJuicerLight, assets::kJuicerLid, assets::kJuicerCup}) {
        if (Node* n = recipeChild(part)) n->runAction(shake());
    }
    if (Node* base = recipeChild(assets::kJuicerBase)) {
        base->runAction(Sequence::create({shake(), CallFunc::create([this] {
                                              _step = 22;
                                              GameOther::handFunc(this, recipeChild(assets::kJuicerCup),
                                                                  recipeChild(assets::kJuiceGlass), false);
                                          })}));
    }
    Node* cup = recipeChild(assets::kJuicerCup);
    if (Node* juice = cup ? cup->childByName(assets::kJuicerJuice) : nullptr) {
        juice->setVisible(true);
        juice->runAction(Animate::create(animationFrames(juice->name()), 0.1, 6, true));
    }
}

void Room_Cooking::toolsDaoguozhiStartFunc(Touch*) {
    Node* lid = recipeChild(assets::kJuicerLid);
    if (!lid || lid->actionByTag(kLidOffTag)) return;
    Action* off = Sequence::create({Spawn::create({MoveBy::create(0.2, {100, 50}), RotateBy::create(0.2, 180)}),
                                    MoveBy::create(0.2, {0, -150})});
    off->setTag(kLidOffTag);
    lid->runAction(off);
}

void Room_Cooking::toolsDaoguozhiEndFunc() {
    Node* lid = recipeChild(assets::kJuicerLid);
    if (!lid || lid->actionByTag(kLidBackTag)) return;
    // The way back of the way off, to the lid's own place: a cup let go
    // while the lid is still coming off must not leave it beside the cup.
    if (Action* off = lid->actionByTag(kLidOffTag)) lid->stopAction(off);
    Action* back = Sequence::create({MoveTo::create(0.2, _lidHome + Vec2{100, 50}),
                                     Spawn::create({MoveTo::create(0.2, _lidHome), RotateTo::create(0.2, 0)})});
    back->setTag(kLidBackTag);
    lid->runAction(back);
}

void Room_Cooking::toolsDaoguozhiFunc(Touch* touch) {
    Node* glass = recipeChild(assets::kJuiceGlass);
    if (!_touchEnabled || _step != 22 || !dropOn(glass, touch, true)) return;
    _step = 23;
    tiltCarried(-65);
    _pourTilt = 0;
    setTouch(false);
    setClickTargetNode(nullptr);
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    Node* jug = glass->childByName(assets::kJugOverGlass);
    Node* stream = glass->childByName(assets::kGlassStream);
    if (!jug || !stream || !moving) return onEndCallBackManural();
    const Vec2 jugHome = jug->position();
    const float jugTurn = jug->rotation();
    const Vec2 streamHome = stream->position();
    auto pour = [this, glass, jug, stream, jugHome, jugTurn, streamHome](Node* copy) {
        copy->removeFromParent();
        jug->setVisible(true);
        Animate* pouring = createAnimation(getDropTargetNode());
        const double t = pouring->duration() / 3;
        stream->setVisible(true);
        // Three stages, each begun when the one before has filled.
        for (std::size_t i = 0; i < assets::kGlassJuice.size(); ++i) {
            fadeInFromNothing(glass->childByName(assets::kGlassJuice[i]), t, t * static_cast<double>(i / 2));
        }
        stream->runAction(Sequence::create(
            {pouring, CallFunc::create([this, glass, jug, stream, jugHome, jugTurn, streamHome] {
                 stream->setVisible(false);
                 stream->setPosition(streamHome);
                 onEndCallBackManural();
                 Node* cup = recipeChild(assets::kJuicerCup);
                 const Vec2 cupAt = cup ? glass->convertToNodeSpace(cup->worldPosition()) : jugHome;
                 jug->runAction(Sequence::create(
                     {Spawn::create({MoveTo::create(0.3, cupAt), RotateTo::create(0.3, 0)}),
                      CallFunc::create([this, jugHome, jugTurn](Node* j) {
                          j->setPosition(jugHome);
                          j->setRotation(jugTurn);
                          j->setVisible(false);
                          if (Node* c = recipeChild(assets::kJuicerCup)) c->setVisible(true);
                          toolsDaoguozhiEndFunc();
                      }),
                      Delay::create(0.5), CallFunc::create([this] { screenMoveRightX(); })}));
             })}));
    };
    moving->runAction(Sequence::create({MoveTo::create(0.2, glass->convertToWorldSpace(jugHome)), CallFunc::create(pour)}));
}
