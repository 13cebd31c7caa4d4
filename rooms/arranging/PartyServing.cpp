// Serving the party: the food and drink on the bar with their counters and
// empty places, the drag that makes the guests look forward, and the
// flights of cake, cookies, ice cream and drinks to a guest's mouth.

#include <algorithm>

#include "assets/arranging/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "framework/Room_Alert.h"
#include "rooms/arranging/Room_Arranging.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/Progress.h"

using namespace engine;

namespace {

using namespace assets;
using Counts = progress::GameOther;

constexpr int kCounterTag = 854; // + slot
constexpr int kSlots = 5;
// The counter has a single digit, so a count of 12 shows as 9 while the count itself stays 12.
constexpr int kShownMax = 9;
constexpr double kFlight = 0.5;

// A food slot of the bar: what is touched, what is dragged, its empty place and its count.
struct FoodSlot {
    const char* touched;
    const char* dragged; // a child of the touched node when it is not the touched node itself
    const char* empty;
    // A reference to the shared count, so changing it through this const table changes the stock
    // itself, and callbacks may still use it after the serving method has returned.
    int& count;
};

// The row order is the slot number: wishes 0 to 4, the counter tags and the fixed 1, 3 and 4 in
// the ice cream and drink methods count on it, so a row cannot be moved here alone.
const std::array<FoodSlot, kSlots> kFood = {{
    {kPartyCakeNode, kPartyCakeNode, kPartyCakeGhostNode, Counts::_dangaoCount},
    {kPartyIceCreamNode, kPartyIceCreamNode, kPartyIceCreamGhostNode, Counts::_bingjilingCount},
    {kPartyCookiesNode, kPartyCookiesNode, kPartyCookiesGhostNode, Counts::_quqiCount},
    {kPartyJuiceNode, kPartyJuiceNode, kPartyJuiceGhostNode, Counts::_guozhCount},
    {kPartyTeapotNode, kPartyTeaCupNode, kPartyTeaGhostNode, Counts::_chayeCount},
}};

// Matches the dragged name, so the tea cup gives 4 but the teapot gives -1. toolsFuncEat uses the
// result directly as an index, which holds because decodePartyGameEffect sends it cake and cookies
// alone.
int slotOf(const std::string& dragged) {
    for (int s = 0; s < kSlots; ++s) {
        if (dragged == kFood[static_cast<std::size_t>(s)].dragged) return s;
    }
    return -1;
}

void fade(Node* node, double seconds) {
    if (node) node->runAction(FadeOut::create(seconds));
}

} // namespace

DragRule Room_Arranging::dragRule(const Node& item) const {
    DragRule rule;
    rule.staysHidden = item.name() == kPartyTeaCupNode;
    return rule;
}

// Redraws the digit of one slot but the visibility of all five foods and empty places, so call it
// after the count has changed. A bad slot or a missing bar leaves everything as it is.
void Room_Arranging::setItemCount(int slot) {
    if (!_categoryBar || slot < 0 || slot >= kSlots) return;
    const int count = kFood[static_cast<std::size_t>(slot)].count;
    Node* counter = _categoryBar->childByTag(kCounterTag + slot);
    if (auto* digit = dynamic_cast<Sprite*>(counter ? counter->childByName(kPartyCounterDigitNode) : nullptr)) {
        digit->setPicture(kPartyDigits[static_cast<std::size_t>(std::clamp(count, 0, kShownMax))]);
    }
    for (int s = 0; s < kSlots; ++s) {
        const FoodSlot& f = kFood[static_cast<std::size_t>(s)];
        if (Node* food = _categoryBar->childByName(f.touched)) food->setVisible(f.count >= 1);
        if (Node* empty = _categoryBar->childByName(f.empty)) empty->setVisible(s == 0 ? f.count < 1 : f.count == 0);
    }
}

void Room_Arranging::showWishHint(party::PartyGuest& guest) {
    // Until a child has served a guest once, each wish shows how: a hand from
    // the wished food to the guest's mouth, or tapping on the piano.
    if (partyHintsDone_ || !_categoryBar || !guest.guest() || !guest.guest()->isVisible()) return;
    if (getClickTargetNode() || getDropTargetNode()) return; // not while food is in hand
    GameOther::removeHandFunc(this);
    GameOther::removeClickHandFunc(this);
    if (guest.wish() == party::kMusicWish) {
        GameOther::clickHandFunc(this, _categoryBar->childByName(kPartyPianoNode), 0.6f, 0.2f, false);
        return;
    }
    // Music has returned above, so the wish is 0 to 4 here and fits the table. Food that has run
    // out is hidden and gets no hand.
    Node* food = _categoryBar->childByName(kFood[static_cast<std::size_t>(guest.wish())].touched);
    if (food && food->isVisible()) GameOther::handFunc(this, food, guest.mouth(), true);
}

// Food is tried first, then the piano and last the empty places, so a touch that lands on food
// does not open the alert. The pressed food waits as click target until a move turns it into a
// drag.
bool Room_Arranging::partyTouchBegan(Touch* touch) {
    if (!_categoryBar) return false;
    GameOther::removeHandFunc(this);
    GameOther::removeClickHandFunc(this);
    const Vec2 at = touch->location();
    bool food = false;
    for (const FoodSlot& f : kFood) {
        Node* touched = _categoryBar->childByName(f.touched);
        if (!GameOther::getIsClickNode(touched, at)) continue;
        // This compares pointers, not text, so both fields of a row must come from the same
        // constant to count as equal. The loop goes on after a match: where two foods overlap, the
        // later row wins.
        setClickTargetNode(f.touched == f.dragged ? touched : touched->childByName(f.dragged));
        food = true;
    }
    if (GameOther::getIsClickNode(_categoryBar->childByName(kPartyPianoNode), at)) {
        toolsFuncAudio();
        return true;
    }
    if (food) return true;
    for (const FoodSlot& f : kFood) {
        if (GameOther::getIsClickNode(_categoryBar->childByName(f.empty), at)) {
            openRoom_Alert();
            return true;
        }
    }
    return false;
}

void Room_Arranging::openRoom_Alert() { Room_Alert::openOver(this, 1, layerColor); }

void Room_Arranging::decodePartyGameEffect(Touch* touch) {
    Node* dragged = getDropTargetNode();
    if (!dragged) return;
    const std::string& name = dragged->name();
    if (name == kPartyCakeNode || name == kPartyCookiesNode) {
        toolsFuncEat(touch);
    } else if (name == kPartyIceCreamNode) {
        toolsFuncBingjiling(touch);
    } else if (name == kPartyJuiceNode || name == kPartyTeaCupNode) {
        toolsFuncDrink(touch);
    }
}

// Tries the guests in order, passing the dragged piece's width to the hit test. Each miss sends
// the guests that are not reacting back to idle before the next is tried: food dropped on the
// third guest misses two, resets twice and is then accepted. A guest already reacting is passed
// over even when hit. Something must be in the drop target when this is called.
party::PartyGuest* Room_Arranging::guestServed(Touch* touch) {
    const int width = static_cast<int>(getDropTargetNode()->contentSize().width);
    for (party::PartyGuest& g : guests_) {
        const bool hit = g.guest() && g.guest()->isVisible() &&
                         GameOther::getIsBoneClickRectNode(g.mouth(), g.guest(), touch->location(), width);
        if (hit && !g.isReacting()) {
            partyHintsDone_ = true; // the child knows how to serve now
            return &g;
        }
        if (hit) continue;
        for (party::PartyGuest& other : guests_) {
            if (!other.isReacting()) other.play(party::kIdle);
        }
    }
    return nullptr;
}

// Gives the world position of the mouth box's origin, not its centre. Callers add half the box
// themselves, multiplied by the room scale because the box is measured in the guest's own space.
Vec2 Room_Arranging::mouthPoint(party::PartyGuest& guest) const {
    const Rect box = guest.mouth()->displayBoundingBox();
    return guest.guest()->convertToWorldSpace(box.origin);
}

// The copy takes its look and place from the drag icon before the drag is ended, and then flies as
// a child of the room without needing the icon.
Sprite* Room_Arranging::flyingCopy() {
    Sprite* copy = cloneSprite(dropIcon());
    copy->setPosition(dropIcon()->position());
    addChild(copy, 1);
    onEndCallBackManural();
    return copy;
}

void Room_Arranging::toolsFuncEat(Touch* touch) {
    party::PartyGuest* guest = dropIcon() ? guestServed(touch) : nullptr;
    if (!guest) return;
    GameSoundManager::getInstance()->playEffect(kEatEffect);
    const int slot = slotOf(getDropTargetNode()->name());
    // Held for the callback, because the drop target may have changed by the time the flight lands
    // half a second later.
    Ptr<Node> food(getDropTargetNode());
    int& count = kFood[static_cast<std::size_t>(slot)].count;
    --count;
    setItemCount(slot);
    guest->served(slot);
    const Rect box = guest->mouth()->displayBoundingBox();
    const Vec2 target = mouthPoint(*guest) + Vec2{box.size.width * 0.5f * _roomScaleX, box.size.height * 0.5f * _roomScaleX};
    Sprite* copy = flyingCopy();
    // Turning, shrinking and moving share one length, so the piece has spun twice and shrunk to
    // nothing just as it arrives. The eating movement waits for that, although count and wish were
    // settled at the start of the flight.
    copy->runAction(Sequence::create({Spawn::create({RotateTo::create(kFlight, 720), ScaleTo::create(kFlight, 0),
                                                     MoveTo::create(kFlight, target)}),
                                      CallFunc::create([food, &count, guest](Node* c) {
                                          c->removeFromParent();
                                          if (count >= 1) food->setVisible(true);
                                          guest->play(party::kEats);
                                      })}));
}

void Room_Arranging::toolsFuncBingjiling(Touch* touch) {
    party::PartyGuest* guest = dropIcon() ? guestServed(touch) : nullptr;
    if (!guest) return;
    --Counts::_bingjilingCount;
    setItemCount(1);
    guest->served(1);
    const Rect box = guest->mouth()->displayBoundingBox();
    Sprite* copy = flyingCopy();
    Node* cream = copy->childByName(kPartyIceCreamCream);
    const float creamHeight = cream ? cream->contentSize().height : 0;
    // Aims at the middle of the mouth, then goes down by half the cup and a quarter of the cream.
    // At scale 1 with a mouth box 20 high, a copy 100 high and cream 40 high, the height is 10 -
    // 50 - 10, or 50 below the box's origin.
    const Vec2 target = mouthPoint(*guest) +
                        Vec2{box.size.width * 0.5f * _roomScaleX,
                             box.size.height * 0.5f * _roomScaleY - copy->contentSize().height * 0.5f * copy->scaleY() -
                                 creamHeight * 0.25f * copy->scaleY()};
    // The toppings melt away together, then the cream, the scoops, and last the cup.
    copy->runAction(Sequence::create(
        {MoveTo::create(kFlight, target), CallFunc::create([guest](Node* c) {
             GameSoundManager::getInstance()->playEffect(kEatEffect);
             guest->play(party::kEats);
             // Counted from the drop, the toppings start to fade at 0.5 s, the cream at 1, the
             // scoops at 1.5 and the cup at 2, each stage taking half a second, so the cup is gone
             // at 2.5 s.
             for (const char* topping : kPartyIceCreamToppings) fade(c->childByName(topping), 0.5);
         }),
         Delay::create(0.5), CallFunc::create([](Node* c) { fade(c->childByName(kPartyIceCreamCream), 0.5); }),
         Delay::create(0.5), CallFunc::create([](Node* c) { fade(c->childByName(kPartyIceCreamScoops), 0.5); }),
         Delay::create(0.5), CallFunc::create([](Node* c) {
             fade(c, 0.5);
             fade(c->childByName(kPartyIceCreamCupFront), 0.5);
         })}));
}

void Room_Arranging::toolsFuncDrink(Touch* touch) {
    party::PartyGuest* guest = dropIcon() ? guestServed(touch) : nullptr;
    if (!guest || !_roomLayer) return;
    const bool juice = getDropTargetNode()->name() == kPartyJuiceNode;
    const int slot = juice ? 3 : 4;
    --kFood[static_cast<std::size_t>(slot)].count;
    setItemCount(slot);
    guest->served(slot);
    if (juice && Counts::_guozhCount > 0) {
        if (Node* glass = _categoryBar->childByName(kPartyJuiceNode)) glass->setVisible(true);
    }
    const Rect box = guest->mouth()->displayBoundingBox();
    Sprite* copy = flyingCopy();
    const Vec2 half{copy->contentSize().width * 0.5f * _roomScaleX, copy->contentSize().height * 0.5f * _roomScaleY};
    const Vec2 target = mouthPoint(*guest) + Vec2{box.size.width * 0.5f * _roomScaleX - half.x,
                                                   box.size.height * 0.5f * _roomScaleY - half.y - 20 * _roomScaleY};
    Ptr<Node> drink(_roomLayer->childByName(juice ? kPartyJuiceTarget : kPartyTeaTarget));
    const float sx = _roomScaleX, sy = _roomScaleY;
    copy->runAction(Sequence::create({MoveTo::create(kFlight, target), CallFunc::create([drink, juice, guest, sx, sy](Node* c) {
        guest->play(party::kDrinks);
        GameSoundManager::getInstance()->playEffect(kDrinkJuiceEffect);
        // Read before the copy is removed, as the standing drink takes over at this very place.
        const Vec2 at = c->position();
        c->removeFromParent();
        if (!drink) return;
        // A drink still going down from an earlier serving starts again full.
        drink->stopAllActions();
        drink->setOpacity(255);
        for (Node* level : drink->children()) {
            level->stopAllActions();
            level->setOpacity(255);
        }
        // The copy was placed in the room but the drink is a child of the scaled table layout,
        // hence the division: at scale 1.5 a position of 300 becomes 200.
        drink->setPosition(at.x / sx, at.y / sy);
        drink->setVisible(true);
        std::vector<Action*> steps;
        if (juice) {
            // The levels fade two at a time, and the k + 1 test keeps the pair inside the list.
            // With six levels, for example, three pairs take 2.4 s and the glass 0.8 s more. The
            // delay is needed because fade runs on the level and does not hold up this sequence.
            for (std::size_t k = 0; k + 1 < kPartyJuiceTargetLevels.size(); k += 2) {
                steps.push_back(CallFunc::create([k](Node* d) {
                    fade(d->childByName(kPartyJuiceTargetLevels[k]), 0.8);
                    fade(d->childByName(kPartyJuiceTargetLevels[k + 1]), 0.8);
                }));
                steps.push_back(Delay::create(0.8));
            }
            steps.push_back(FadeOut::create(0.8));
        } else {
            steps.push_back(CallFunc::create([](Node* d) { fade(d->childByName(kPartyTeaTargetLevel), 3); }));
            steps.push_back(Delay::create(3));
            steps.push_back(FadeOut::create(0.5));
        }
        // Hides the drink before its opacities are restored, so the refilled drink is not seen and
        // the next serving finds it full.
        steps.push_back(CallFunc::create([](Node* d) {
            d->setVisible(false);
            d->setOpacity(255);
            for (Node* level : d->children()) level->setOpacity(255);
        }));
        drink->runAction(Sequence::create(steps));
    })}));
}
