// The cookies after their mixing: the choice of a tin, the dough poured
// into it, baking on the stove, turning the cookies out onto the plate and
// spreading the three jams, each on whichever cookie the child likes.

#include <string>

#include "assets/cooking/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/cooking/KitchenEffects.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"

using namespace engine;
using kitchen::fadeInFromNothing;

namespace {

// The plate's child of a tin's cookie or a jam at a place (0 to 2).
const char* plateCookie(int tin, int place) { return assets::kPlateCookies[static_cast<std::size_t>(tin * 3 + place)]; }
const char* plateJam(int jam, int place) { return assets::kPlateJams[static_cast<std::size_t>(jam * 3 + place)]; }

} // namespace

void Room_Cooking::slideInMould(std::size_t index) {
    // Each choice comes from the left edge to its place; the next one
    // starts when it has arrived.
    if (index >= assets::kCookieTinChoices.size()) { // all in: a hand taps the middle one
        GameOther::clickHandFunc(this, recipeChild(assets::kCookieTinChoices[1]), 0, _layoutScaleY, true);
        return;
    }
    if (index == 0) { // every home is known before any tin moves: a choice may end the slide-in early
        for (std::size_t i = 0; i < assets::kCookieTinChoices.size(); ++i) {
            if (Node* c = recipeChild(assets::kCookieTinChoices[i])) _mouldSelectHome[i] = c->position();
        }
    }
    Node* choice = recipeChild(assets::kCookieTinChoices[index]);
    if (!choice) return slideInMould(index + 1);
    choice->setVisible(true);
    choice->setPosition(0, _mouldSelectHome[index].y);
    choice->runAction(Sequence::create({MoveTo::create(0.5, _mouldSelectHome[index]),
                                        CallFunc::create([this, index] { slideInMould(index + 1); })}));
}

void Room_Cooking::toolsSelectQuqiMojuFunc(Node* choice, const std::array<const char*, 3>& names) {
    // Once a tin stands in its place the choice is made; a tin still sliding
    // away cannot be chosen as well.
    for (const char* tin : assets::kCookieTins) {
        if (isShown(recipeChild(tin))) return;
    }
    // The choice ends the slide-in: tins not in yet stay away.
    for (const char* name : names) {
        if (Node* c = recipeChild(name)) c->stopAllActions();
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (choice->name() == names[i]) {
            _mouldIndex = static_cast<int>(i);
        } else if (Node* other = recipeChild(names[i])) { // the others slide away to the left
            other->runAction(Sequence::create({MoveTo::create(0.5, {0, choice->position().y}), Hide::create()}));
        }
    }
    Node* tinPlace = recipeChild(assets::kCookieTins[0]);
    const Vec2 place = tinPlace ? tinPlace->position() : choice->position();
    choice->runAction(Sequence::create(
        {MoveTo::create(0.3, place), Hide::create(), CallFunc::create([this] {
             GameOther::handFunc(this, recipeChild(assets::kKitchenBowl), recipeChild(assets::kCookieTins[0]), false);
             if (Node* tin = recipeChild(assets::kCookieTins[static_cast<std::size_t>(_mouldIndex)])) tin->setVisible(true);
         }),
         Delay::create(0.3), CallFunc::create([this] {
             _mouldName = assets::kCookieTins[static_cast<std::size_t>(_mouldIndex)];
             for (std::size_t i = 0; i < assets::kCookieTinChoices.size(); ++i) {
                 if (Node* c = recipeChild(assets::kCookieTinChoices[i])) c->setPosition(_mouldSelectHome[i]);
             }
         })}));
}

void Room_Cooking::toolsPutInBingganMojuFunc(Touch* touch) {
    Node* tin = nullptr;
    for (const char* name : assets::kCookieTins) {
        Node* t = recipeChild(name);
        if (t && t->isVisible()) {
            tin = t;
            break;
        }
    }
    if (_step != 2 || !dropOn(tin, touch, true)) return; // no tin chosen yet: no target
    _step = 15;
    removeDropIcon();
    setClickTargetNode(nullptr);
    Node* tilted = recipeChild(assets::kKitchenBowlTilted);
    Node* stream = rootChild(assets::kBatterIntoCookieTin);
    if (tilted) tilted->setVisible(true);
    Animate* pouring = createAnimation(getDropTargetNode());
    const double t = pouring->duration() / 3;
    // The dough fills the hollows one after the other: the middle, the left, the right.
    const char* order[] = {assets::kCookieDough[1], assets::kCookieDough[0], assets::kCookieDough[2]};
    for (int i = 0; i < 3; ++i) {
        Node* blob = tin->childByName(order[i]);
        if (!blob) continue;
        blob->setScale(0);
        blob->setVisible(true);
        blob->runAction(Sequence::create({Delay::create(t * i), ScaleTo::create(t, 1)}));
    }
    auto poured = [this, tilted, stream] {
        GameOther::clickHandFunc(this, rootChild(assets::kStoveSwitch), _layoutScaleX, _layoutScaleY, true);
        if (stream) stream->setVisible(false);
        if (tilted) tilted->setVisible(false);
        onEndCallBackManural(); // the bowl stays away
    };
    if (!stream) return poured();
    stream->setVisible(true);
    stream->runAction(Sequence::create({pouring, CallFunc::create(poured)}));
}

void Room_Cooking::toolsPutOutBingganMojuFunc(Touch* touch) {
    Node* plate = recipeChild(assets::kCookiePlate);
    if (_step != 17 || !dropOn(plate, touch, false, true)) return;
    _step = 18;
    setClickTargetNode(nullptr);
    Sprite* moving = makeMovingCopy();
    removeDropIcon();
    Node* place = recipeChild(assets::kCookieTinPlace);
    const Vec2 target = place && _layoutRoot ? _layoutRoot->convertToWorldSpace(place->position()) : Vec2{};
    Node* tin = getDropTargetNode();
    auto turnedOut = [this, plate, tin](Node* copy) {
        for (int p = 0; p < 3; ++p) fadeInFromNothing(plate->childByName(plateCookie(_mouldIndex, p)), 0.5);
        auto done = [this, copy] {
            if (copy) copy->removeFromParent();
            onEndCallBackManural();
            if (turnPage()) setPageShake(); // the orange jam first
        };
        if (!copy || copy->children().empty()) return done();
        // The tin empties: each of its children goes, the copy's fades.
        const auto& pieces = copy->children();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (tin && i < tin->children().size()) tin->children()[i]->setVisible(false);
            if (i == 0) {
                pieces[i]->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create(done)}));
            } else {
                pieces[i]->runAction(FadeOut::create(0.5));
            }
        }
    };
    if (!moving) return turnedOut(nullptr);
    moving->runAction(Sequence::create({Spawn::create({RotateBy::create(0.5, 45), MoveTo::create(0.5, target)}),
                                        Delay::create(0.5), CallFunc::create(turnedOut)}));
}

void Room_Cooking::toolsQuqiGuojiangFunc(Touch* touch) {
    Node* spatula = getDropTargetNode();
    Node* plate = recipeChild(assets::kCookiePlate);
    if (!spatula || !plate) return;
    const Size s = spatula->contentSize();
    const Vec2 a = spatula->anchorPoint();
    const Vec2 tip = touch->location() - Vec2{s.width * (a.x - 0.2f), s.height * (a.y - 0.2f)};
    // Let go anywhere else, the spatula's copy glides back to the jar it came from.
    Node* bottle = GameOther::seekNodeByName(_recipeNode, assets::kCookieJamJars[static_cast<std::size_t>(_jamIndex)]);
    if (bottle) spatula->setPosition(bottle->position());
    for (int p = 0; p < 3; ++p) {
        Node* cookie = plate->childByName(plateCookie(_mouldIndex, p));
        if (!GameOther::getIsClickRectNode(cookie, tip, static_cast<int>(s.width * 0.25f), false) || _step != 18) continue;
        if (bottle) bottle->stopAllActions();
        Node* jam = plate->childByName(plateJam(_jamIndex, p));
        fadeInFromNothing(jam, 0.5);
        setClickTargetNode(nullptr);
        onEndCallBackManural();
        setPageShake();
        if (_jamIndex == 2 && jam) { // the strawberry jam is the last: 2 s later, to the table
            _step = 19;
            jam->runAction(Sequence::create({FadeIn::create(2), CallFunc::create([this] { screenMoveRightX(); })}));
        }
        return;
    }
}
