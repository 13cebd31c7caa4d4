// The tea: leaves and water into the pot, which boils on the stove; the
// strainer on the teapot, the pot poured through it, and the teapot poured
// into the cup; then the teapot flies back to its place on the sill.

#include <string>
#include <vector>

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

// Fades out and then puts the node back where it was, hidden and opaque.
Action* fadeAndPutBack(Vec2 home, std::function<void()> then = {}) {
    // `home` is a position the caller read before moving the node. Opacity goes back to 255
    // because the fade leaves it at 0, and a later setVisible alone would show nothing. `then`
    // runs last, once the node is ready for another use.
    return Sequence::create({FadeOut::create(0.5), CallFunc::create([home, then](Node* n) {
                                 n->setPosition(home);
                                 n->setVisible(false);
                                 n->setOpacity(255);
                                 n->stopAllActions();
                                 if (then) then();
                             })});
}

} // namespace

// Shared by the pours below. The dragged copy glides for 0.2 seconds to where `tilted` stands and
// is removed there, and the recipe's own `tilted` and `stream` nodes take over. `started` runs at
// that swap and `poured` after the stream's animation, so whatever fills or empties belongs in the
// first and the next hint or step in the second. Callers switch touch off beforehand; ending the
// drag in here switches it on again.
void Room_Cooking::pourTea(Sprite* moving, Node* tilted, Node* stream, const char* sound,
                           const std::vector<std::string>& frames, std::function<void()> started,
                           std::function<void()> poured) {
    // With a node missing there is nothing to animate, yet both callbacks still run in the usual
    // order with the drag ended between them, so the recipe goes on instead of stopping with touch
    // off. `poured` must therefore cope with a null `tilted`.
    if (!tilted || !stream || !moving) {
        if (moving) moving->removeFromParent();
        started();
        onEndCallBackManural();
        poured();
        return;
    }
    const Vec2 streamHome = stream->position();
    // The copy is a child of the room while `tilted` belongs to the recipe node, so the target is
    // converted to world space; the raw position would ignore the layout's offset and scale.
    moving->runAction(Sequence::create(
        {MoveTo::create(0.2, _recipeNode->convertToWorldSpace(tilted->position())),
         CallFunc::create([this, tilted, stream, sound, frames, started, poured, streamHome](Node* copy) {
             GameSoundManager::getInstance()->playEffect(sound);
             copy->removeFromParent();
             tilted->setVisible(true);
             stream->setVisible(true);
             started();
             stream->runAction(Sequence::create({Animate::create(frames, 0.2, 1, true),
                                                 CallFunc::create([this, stream, streamHome, poured] {
                                                     stream->setVisible(false);
                                                     stream->setPosition(streamHome);
                                                     onEndCallBackManural();
                                                     poured();
                                                 })}));
         })}));
}

// Called for each move of the dragged leaves, so it has to return quietly until they are over the
// pot. dropOn is false for a null target, which is why `pot` needs no test of its own afterwards.
void Room_Cooking::toolsPutInChayeFunc(Touch* touch) {
    Node* pot = recipeChild(assets::kPot);
    if (!_touchEnabled || !dropOn(pot, touch, false)) return;
    setTouch(false);
    removeDropIcon();
    // Without a click target touchEnd returns at once when the finger lifts, so it does nothing
    // more for a drag that was finished here.
    setClickTargetNode(nullptr);
    if (Node* leaves = pot->childByName(assets::kPotLeaves)) {
        leaves->setOpacity(255);
        leaves->setVisible(true);
    }
    onEndCallBackManural(); // the leaf cup fades away
    setPageShake();
}

void Room_Cooking::toolsChayeDaoshuiFunc(Touch* touch) {
    // Tilting comes before the drop test so that the copy leans gradually on its way; starting
    // from 0, it takes 23 moves to reach -46 and then stays there.
    tiltCarried(-45);
    Node* pot = recipeChild(assets::kPot);
    if (!_touchEnabled || !dropOn(pot, touch, false)) return;
    _step = 24;
    // A count left at -46 would fail the test in tiltCarried(-30), and the next carried item would
    // not tilt.
    _pourTilt = 0;
    getDropTargetNode()->stopAllActions();
    setTouch(false);
    setClickTargetNode(nullptr);
    // Must come before removeDropIcon, because the copy is cloned from the drop icon.
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    Node* marker = recipeChild(assets::kTeaWaterMarker);
    const Vec2 markerHome = marker ? marker->position() : Vec2{};
    pourTea(moving, marker, recipeChild(assets::kTeaWaterStream), assets::kPourLiquidEffect,
            animationFrames(assets::kTeaWater), [pot] { fadeInFromNothing(pot->childByName(assets::kPotWater), 1.6); },
            [this, marker, markerHome] {
                if (!marker) return;
                marker->runAction(fadeAndPutBack(markerHome, [this] {
                    GameOther::clickHandFunc(this, rootChild(assets::kStoveSwitch), _layoutScaleX, _layoutScaleY, true);
                }));
            });
}

// Moving _step on to 27 makes further moves of the strainer fail the test here, and it is also the
// step at which recipePass lets the pot be taken.
void Room_Cooking::toolsChayeLouFunc(Touch* touch) {
    if (!_touchEnabled || _step != 26 || !dropOn(recipeChild(assets::kTeapot), touch, false)) return;
    _step = 27;
    setTouch(false);
    setClickTargetNode(nullptr);
    getDropTargetNode()->stopAllActions();
    removeDropIcon();
    onEndCallBackManural(); // the strainer stays away from its place
    for (const char* part : {assets::kStrainerFront, assets::kStrainerBack}) {
        if (Node* n = recipeChild(part)) n->setVisible(true);
    }
    GameOther::handFunc(this, recipeChild(assets::kPot), recipeChild(assets::kTeapot), false);
}

void Room_Cooking::toolsChahuDaoChaFunc(Touch* touch) {
    tiltCarried(-30);
    if (!_touchEnabled || _step != 27 || !dropOn(recipeChild(assets::kTeapot), touch, false)) return;
    _pourTilt = 0;
    setTouch(false);
    setClickTargetNode(nullptr);
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    Node* tilted = recipeChild(assets::kPotTilted);
    const Vec2 tiltedHome = tilted ? tilted->position() : Vec2{};
    auto started = [this, tilted] {
        if (Node* tea = tilted ? tilted->childByName(assets::kPotTiltedTea) : nullptr) { // the pot empties as it pours
            tea->runAction(Animate::create(animationFrames(tilted->name()), 0.7, 1, false));
        }
        fadeInFromNothing(recipeChild(assets::kStrainerLeaves), 2);
    };
    pourTea(moving, tilted, recipeChild(assets::kPotStream), assets::kPourTeaEffect, animationFrames(assets::kPot),
            started, [this, tilted, tiltedHome] {
                // The tilted pot fades for 0.5 seconds. Meanwhile the strainer is gone after 0.3
                // and the teapot's tea takes 0.2 more to appear, so both finish at about the same
                // time.
                if (tilted) tilted->runAction(fadeAndPutBack(tiltedHome));
                // The strainer comes off with its leaves; the teapot is full.
                Node* leaves = recipeChild(assets::kStrainerLeaves);
                for (const char* part : {assets::kStrainerBack, assets::kStrainerFront}) {
                    if (Node* n = recipeChild(part)) n->runAction(FadeOut::create(0.3));
                }
                // Gives the strainer halves back their opacity once hidden, since
                // toolsChayeLouFunc shows them again with setVisible alone.
                auto full = [this] {
                    for (const char* part : {assets::kStrainerBack, assets::kStrainerFront}) {
                        if (Node* n = recipeChild(part)) {
                            n->setVisible(false);
                            n->setOpacity(255);
                        }
                    }
                    Node* teapot = recipeChild(assets::kTeapot);
                    if (Node* tea = teapot ? teapot->childByName(assets::kTeapotFull) : nullptr) {
                        tea->setVisible(false);
                        tea->setOpacity(255);
                        fadeInFromNothing(tea, 0.2);
                    }
                    GameOther::handFunc(this, teapot, recipeChild(assets::kTeacup), false);
                    // Set last, because both recipePass and toolsChahuDaoChabeiFunc require step
                    // 28 before the teapot can be used.
                    _step = 28;
                };
                // The fade of the leaves is the clock for `full`; if they are missing it is called
                // directly, so step 28 is still reached.
                if (!leaves) return full();
                leaves->runAction(Sequence::create({FadeOut::create(0.3), CallFunc::create(full)}));
            });
}

void Room_Cooking::toolsChahuDaoChabeiFunc(Touch* touch) {
    tiltCarried(-30);
    Node* cup = recipeChild(assets::kTeacup);
    if (!_touchEnabled || _step != 28 || !dropOn(cup, touch, false)) return;
    _pourTilt = 0;
    setTouch(false);
    setClickTargetNode(nullptr);
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    Node* tilted = recipeChild(assets::kTeapotTilted);
    const Vec2 tiltedHome = tilted ? tilted->position() : Vec2{};
    // The flight at the end turns the node to 0 degrees, so its tilt is saved along with its
    // position.
    const float tiltedTurn = tilted ? tilted->rotation() : 0;
    pourTea(moving, tilted, recipeChild(assets::kTeapotStream), assets::kPourTeaEffect,
            animationFrames(assets::kTeapot), [cup] { fadeInFromNothing(cup->childByName(assets::kTeaInCup), 2.8); },
            [this, tilted, tiltedHome, tiltedTurn] {
                Node* onTable = rootChild(assets::kTableTeapot);
                // Called by the flight with the node that flew, or directly with a possibly null
                // `tilted`; step 29 and the screen move follow in both cases. The tilted teapot is
                // hidden in the same call that shows the one on the table, so one seems to become
                // the other.
                auto home = [this, onTable, tiltedHome, tiltedTurn](Node* t) {
                    if (onTable) yanhuaParticleEffect(_layoutRoot, onTable->position());
                    if (t) {
                        t->setPosition(tiltedHome);
                        t->setRotation(tiltedTurn);
                        t->setVisible(false);
                    }
                    _step = 29;
                    if (onTable) onTable->setVisible(true);
                    screenMoveRightX();
                };
                // The turn takes 0.3 seconds and the move 1.2, so the teapot is upright early and
                // `home` waits for the longer of the two.
                if (!tilted || !onTable) return home(tilted);
                // The teapot flies back to its place on the sill.
                tilted->runAction(Sequence::create({Spawn::create({MoveTo::create(1.2, onTable->position()),
                                                                   RotateTo::create(0.3, 0)}),
                                                    CallFunc::create(home)}));
            });
}
