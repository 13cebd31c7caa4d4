// The mocha cake after its first mixing: the batter poured into the tin,
// the tin baked in the oven and turned out onto the plate, the mocha cream
// spread with the palette knife (a paint-reveal surface), and the toppings.

#include <string>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "assets/cooking/names.h"
#include "assets/sounds/names.h"
#include "rooms/cooking/KitchenEffects.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/DrawImageManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;
using kitchen::fadeInFromNothing;

namespace {

// The layout's position of a node as a window point, with the layout on its
// work half (where the cake is made).
Vec2 onWorkHalf(Node* n, float sx, float sy) { return n ? Vec2{n->position().x * sx, n->position().y * sy} : Vec2{}; }

} // namespace

// The scale goes to 0 before the action starts, so the tin grows from nothing in 0.2 s and does
// not flash up at full size first. It ends at scale 1 whatever scale it had before.
void Room_Cooking::dangaomojuShow() {
    Node* tin = recipeChild(assets::kCakeTin);
    if (!tin) return;
    tin->setVisible(true);
    tin->setScale(0);
    tin->runAction(ScaleTo::create(0.2, 1));
}

// Open and closed are two separate pictures, and exactly one should show at a time. Each is looked
// up on its own, so a missing one does not stop the other from changing.
void Room_Cooking::openOven(bool open) {
    if (Node* closed = rootChild(assets::kOvenClosed)) closed->setVisible(!open);
    if (Node* opened = rootChild(assets::kOvenOpen)) opened->setVisible(open);
}

// Takes the bowl from step 2 to step 3 in a chain of callbacks: a copy of the bowl glides to the
// tilted bowl in 0.2 s, pour runs the stream and fills the tin, poured opens the oven and sends
// the bowl back, and backInPlace ends the drag. Where a node is missing, its stage is skipped and
// the next one called directly, so the chain still reaches its end.
void Room_Cooking::toolsDangaoMianhuqingdaoFunc(Touch* touch) {
    // This comes before the checks, so it runs even for a drop that is then refused.
    tiltCarried(-45);
    Node* tin = recipeChild(assets::kCakeTin);
    if (_step != 2 || !dropIcon() || !dropOn(tin, touch, true)) return;
    _pourTilt = 0;
    setClickTargetNode(nullptr);
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    Node* tilted = recipeChild(assets::kKitchenBowlTilted);
    // The tilted bowl is moved later on, so its place is noted now and given back at the end.
    // Without that the next pour would start from where this one finished.
    const Vec2 tiltedHome = tilted ? tilted->position() : Vec2{};
    auto pour = [this, tilted, tiltedHome] {
        Node* stream = rootChild(assets::kBatterIntoTin);
        if (tilted) tilted->setVisible(true);
        Animate* pouring = createAnimation(getDropTargetNode());
        if (Node* batter = recipeChild(assets::kCakeTin) ? recipeChild(assets::kCakeTin)->childByName(assets::kCakeTinBatter) : nullptr) {
            batter->setVisible(true);
            batter->runAction(Animate::create(animationFrames(batter->name()), 0.5, 1, false)); // fills and stays full
        }
        // The empty bowl goes back to its place; only then is it shown
        // there again and the drag over (2.1 s from the drop).
        auto backInPlace = [this] {
            onEndCallBack();
            if (Node* shadow = _cakeNode ? _cakeNode->childByName(assets::kKitchenBowlShadow) : nullptr) {
                shadow->setVisible(true);
            }
            GameOther::handFunc(this, recipeChild(assets::kCakeTin), rootChild(assets::kOvenOpen), false);
        };
        // The step becomes 3 only when the stream has finished. The oven opens at the same moment
        // because the open oven is the drop target that toolsPutInKaoxiangFunc tests at step 3.
        auto poured = [this, tilted, tiltedHome, stream, backInPlace] {
            if (stream) stream->setVisible(false);
            openOven(true);
            _step = 3;
            Node* bowl = getDropTargetNode();
            if (bowl) {
                for (Node* c : bowl->children()) c->setVisible(false); // the bowl is empty
            }
            if (!bowl || !tilted) return backInPlace();
            // The tilted bowl travels to the real bowl's position and is hidden there. It is put
            // back at tiltedHome before backInPlace brings the drag to its end.
            tilted->runAction(Sequence::create({MoveTo::create(0.3, bowl->position()),
                                                CallFunc::create([tiltedHome, backInPlace](Node* t) {
                                                    t->setPosition(tiltedHome);
                                                    t->setVisible(false);
                                                    backInPlace();
                                                })}));
        };
        if (!stream) return poured();
        stream->setVisible(true);
        stream->runAction(Sequence::create({pouring, CallFunc::create(poured)}));
    };
    if (!moving) return pour();
    // The copy moves in window coordinates while the tilted bowl's position is in layout units,
    // hence the scaling. With a layout scale of 0.5, a layout x of 200 becomes 100.
    moving->runAction(Sequence::create({MoveTo::create(0.2, onWorkHalf(tilted, _layoutScaleX, _layoutScaleY)),
                                        CallFunc::create([pour](Node* copy) {
                                            copy->removeFromParent();
                                            pour();
                                        })}));
}

// The step is 4 from the moment of the drop, so the same tin cannot be put in twice. The oven
// closes after 0.2 s and opens again at 2.2 s, and only then does onEndCallBackManural end the
// drag.
void Room_Cooking::toolsPutInKaoxiangFunc(Touch* touch) {
    if (_step != 3 || !dropOn(rootChild(assets::kOvenOpen), touch, true)) return;
    _step = 4;
    removeDropIcon();
    setClickTargetNode(nullptr);
    Node* tray = rootChild(assets::kOvenTray);
    // With no tray there is nothing to run the baking sequence on, so the drag is ended here.
    if (!tray) return onEndCallBackManural();
    tray->setVisible(true);
    tray->runAction(Sequence::create(
        {Delay::create(0.2), CallFunc::create([this] {
             GameSoundManager::getInstance()->playEffect(assets::kOvenBakeEffect);
             openOven(false);
         }),
         Delay::create(2), CallFunc::create([this](Node* t) {
             openOven(true);
             if (Node* baked = t->childByName(assets::kBakedInTin)) baked->setVisible(true);
             if (Node* plate = recipeChild(assets::kCakePlate)) {
                 plate->setVisible(true);
                 plate->setScale(0);
                 plate->runAction(ScaleTo::create(0.3, 1));
                 // A home of {0, 0} means that none has been noted yet. The first cake records
                 // where the plate stands, and later cakes put the plate back there, wherever it
                 // has been moved since.
                 if (_cakePlateHome != Vec2{0, 0}) {
                     plate->setPosition(_cakePlateHome);
                 } else {
                     _cakePlateHome = plate->position();
                 }
             }
             onEndCallBackManural();
             GameOther::handFunc(this, t, recipeChild(assets::kCakeTin), false);
         })}));
}

// Turning out takes 1.5 s: 0.5 s of gliding and tipping, a pause of 0.5 s, then a cross-fade of
// 0.5 s from the baked cake in the tin to the sponge on the plate. The step stays 4 until done
// sets it to 5.
void Room_Cooking::toolsPutOutKaoxiangFunc(Touch* touch, Node* tray) {
    Node* plate = recipeChild(assets::kCakePlate);
    if (_step != 4 || !dropIcon() || !dropOn(plate, touch, true)) return;
    setClickTargetNode(nullptr);
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    const Vec2 turnOut = onWorkHalf(recipeChild(assets::kCakeTinPlace), _layoutScaleX, _layoutScaleY);
    // The tray is used again only in done, well after this call has returned, so the callbacks
    // keep it through a Ptr.
    Ptr<Node> heldTray(tray);
    auto turnedOut = [this, heldTray, plate](Node* copy) {
        fadeInFromNothing(plate ? plate->childByName(assets::kSponge) : nullptr, 0.5);
        auto done = [this, heldTray, copy] {
            _step = 5;
            if (copy) copy->removeFromParent();
            if (heldTray) heldTray->setVisible(false);
            onEndCallBackManural();
            if (turnPage()) setPageShake();
            openOven(false);
        };
        Node* baked = copy ? copy->childByName(assets::kBakedInTin) : nullptr;
        // Without a baked picture on the copy there is no fade to wait for. The same path serves
        // when no copy could be made and copy is null.
        if (!baked) return done();
        baked->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create(done)}));
    };
    if (!moving) return turnedOut(nullptr);
    moving->runAction(Sequence::create({Spawn::create({RotateBy::create(0.5, -45), MoveTo::create(0.5, turnOut)}),
                                        Delay::create(0.5), CallFunc::create(turnedOut)}));
}

// The surface is looked up under the plate at each call and no pointer to it is kept.
// toolsDangaoDaoFunc and toolsFuncMianmo both test the result for null before converting a point
// into its space.
Sprite* Room_Cooking::paintPicture() const {
    return GameReaderManager::getSpriteFromParent(recipeChild(assets::kCakePlate), assets::kPaintBlank);
}

// The carried knife hangs with its anchor at the finger, so taking off anchor times size gives the
// lower left corner of its picture. For a knife of 200 by 100 anchored at its middle, a touch at
// (400, 300) gives (300, 250). With no knife in hand the touch itself is the point.
Vec2 Room_Cooking::bladePoint(Touch* touch) const {
    Sprite* knife = dropIcon();
    if (!knife) return touch->location();
    const Size s = knife->contentSize();
    return touch->location() - Vec2{knife->anchorPoint().x * s.width, knife->anchorPoint().y * s.height};
}

// Dipping the knife moves step 2 to step 7, the only step from which endFrosting goes on. The drag
// is not ended here, because the same drag carries on into the spreading.
void Room_Cooking::toolsDangaoDaoFunc(Touch* touch) {
    if (_step != 2 || !dropOn(recipeChild(assets::kKitchenBowl), touch, true)) return;
    Node* knife = getDropTargetNode();
    if (Node* cream = knife ? knife->childByName(assets::kKnifeCream) : nullptr) cream->setVisible(true);
    // The carried picture is a node apart from the knife itself, so its cream has to be switched
    // on as well.
    if (Node* cream = dropIcon() ? dropIcon()->childByName(assets::kKnifeCream) : nullptr) cream->setVisible(true);
    _step = 7;
    GameOther::removeHandFunc(this);
    GameOther::handFunc(this, recipeChild(assets::kKitchenBowl), recipeChild(assets::kCakeTin), false);
    // The spreading starts from the blade as it leaves the bowl, not from
    // where the knife was picked up: no cream drawn where it never went.
    if (Sprite* paint = paintPicture()) DrawImageManager::getInstance()->startStroke(paint->convertToNodeSpace(bladePoint(touch)));
}

void Room_Cooking::toolsFuncMianmo(Touch* touch) {
    // The hint goes once the finger is over the plate. This test uses the finger's point, while
    // the stroke below follows the blade.
    if (GameOther::getIsClickRectNode(recipeChild(assets::kCakePlate), touch->location(), dragSize(), false)) {
        GameOther::removeHandFunc(this);
    }
    Sprite* paint = paintPicture();
    if (!paint) return;
    DrawImageManager::getInstance()->onMovedTouch(paint->convertToNodeSpace(bladePoint(touch)));
}

// The stroke is closed whatever the step is. Everything after the check runs once for each
// frosting, since the step moves from 7 to 8 straight away.
void Room_Cooking::endFrosting() {
    DrawImageManager::getInstance()->onEndTouch();
    if (_step != 7) return;
    _step = 8;
    if (Node* knife = recipeChild(assets::kKnife)) {
        if (Node* cream = knife->childByName(assets::kKnifeCream)) cream->setVisible(false);
    }
    onEndCallBackManural();
    if (Node* page2 = recipeChild(assets::kKitchenPages[1])) page2->setVisible(false);
    if (Node* page3 = recipeChild(assets::kKitchenPages[2])) page3->setVisible(true);
    setPageShake();
    // The cream is on the cake now: the bowl empties as the cake's cream shows.
    Node* bowl = recipeChild(assets::kKitchenBowl);
    if (Node* cream = bowl ? bowl->childByName(assets::kMochaCream) : nullptr) {
        cream->runAction(Sequence::create({FadeOut::create(1), Hide::create()}));
    }
    Node* frosted = recipeChild(assets::kCakePlate) ? recipeChild(assets::kCakePlate)->childByName(assets::kFrosted) : nullptr;
    if (!frosted) return;
    // Opacity is set to 0 before the node is made visible, so the full cream never flashes up
    // ahead of its fade.
    frosted->setOpacity(0);
    frosted->setVisible(true);
    // Over the strokes the whole cream fades in; then the surface is blank
    // again, ready for the next cake.
    frosted->runAction(Sequence::create({FadeIn::create(1), CallFunc::create([this] {
                                             // By now the frosted picture is opaque and covers the
                                             // strokes, so wiping the surface beneath it cannot be
                                             // seen.
                                             DrawImageManager* surface = DrawImageManager::getInstance();
                                             surface->initDrawImage(assets::kPaintBlankPicture);
                                             surface->setDrawImage(paintPicture(), assets::kPaintBlankPicture, assets::kPaintCreamPicture,
                                                                   DRAWTYPE_REVEAL, 20, true);
                                         })}));
}

// The step stays 8 after a topping, so the dishes can follow one another. The chocolate is the one
// that leads on to the table.
void Room_Cooking::toolsDangaoPage3Func(Touch* touch) {
    Node* plate = recipeChild(assets::kCakePlate);
    if (_step != 8 || !dropIcon() || !dropOn(plate, touch, true)) return;
    Node* dish = getDropTargetNode();
    removeDropIcon();
    setClickTargetNode(nullptr);
    dish->stopAllActions();
    const std::string name = dish->name();
    // The name is held as a std::string, so these comparisons are of text and not of pointers. For
    // the bean dish the first test fails and the second picks kBeansOnCake; a name matching
    // neither test gets the chocolate.
    const char* topping = name == assets::kFruitDish ? assets::kFruitOnCake : name == assets::kBeanDish ? assets::kBeansOnCake : assets::kChocolateOnCake;
    if (name == assets::kChocolateDish) {
        // The wait of 1 s leaves time for the topping's 0.5 s fade to finish before the screen
        // moves.
        plate->runAction(Sequence::create({Delay::create(1), CallFunc::create([this] { screenMoveRightX(); })}));
    }
    fadeInFromNothing(plate->childByName(topping), 0.5);
    onEndCallBackManural();
    setPageShake();
}
