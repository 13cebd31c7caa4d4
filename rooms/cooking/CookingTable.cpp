// The table: touching a food's place starts its recipe; a finished food is
// carried there, a burst of stars marks it and its badge counts one more
// (up to 9). When the kitchen is left it records which decorations the
// finished copies show, for the party and the next visit.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/cooking/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/cooking/KitchenEffects.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/Progress.h"

using namespace engine;
using kitchen::show;

namespace {

using StartScene = progress::StartScene;

// Back at the table with a food made, the next one to make is shown after this.
constexpr double kHintAfterArrival = 1;

// Each child of `to` takes the visibility of the child of `from` at its place.
void copyVisibility(Node* from, Node* to) {
    if (!from || !to) return;
    for (std::size_t i = 0; i < from->children().size() && i < to->children().size(); ++i) {
        to->children()[i]->setVisible(from->children()[i]->isVisible());
    }
}

// The tags of a copy's visible children, in child order.
void rememberLook(Node* copy, std::vector<int>& tags) {
    if (!copy) return;
    for (Node* c : copy->children()) {
        if (c->isVisible()) tags.push_back(c->tag());
    }
}

} // namespace

bool Room_Cooking::chooseRecipe(const std::string& name) {
    Node* recipe = nullptr;
    // An empty place is chosen by its plate and by the faint food waiting on it.
    if (name == assets::kCakePlace || name == assets::kCakeWaiting || name == assets::kCakeCopy) {
        recipe = _cakeNode;
    } else if (name == assets::kIceCreamPlace || name == assets::kIceCreamCopy) {
        recipe = _iceCreamNode;
    } else if (name == assets::kCookiePlace || name == assets::kCookiesWaiting || name == assets::kCookieCopy) {
        recipe = _cookieNode;
    } else if (name == assets::kJuicePlace || name == assets::kJuiceCopy) {
        recipe = _juiceNode;
    } else if (name == assets::kTableTeapot) {
        recipe = _teaNode;
    }
    if (!recipe) return false;
    // A food still flying to the table lands first: the kitchen tells the
    // recipe in use by which recipe node shows, and the same food chosen
    // again reuses the flying item.
    landFoodsOnTheirWay();
    _recipeNode = recipe;
    _step = 32;
    recipe->setVisible(true);
    if (recipe == _cakeNode) {
        initDangaoData();
        screenMoveX();
        setguashiVisiable(true, false);
    } else if (recipe == _iceCreamNode) {
        initBingjilingData();
        screenMoveX();
        setguashiVisiable(true, false);
    } else if (recipe == _cookieNode) {
        // The cookies use the cake's pouring places and mixer, this far to the right.
        Node* cookieBowl = _cookieNode->childByName(assets::kKitchenBowl);
        Node* cakeBowl = _cakeNode ? _cakeNode->childByName(assets::kKitchenBowl) : nullptr;
        _cookieOffsetX = cookieBowl && cakeBowl ? cookieBowl->position().x - cakeBowl->position().x : 0;
        if (Node* mixer = rootChild(assets::kKitchenMixer)) mixer->setPosition(mixer->position() + Vec2{_cookieOffsetX, 0});
        initQuqiData();
        setPageShake();
        setguashiVisiable(false, false);
    } else if (recipe == _juiceNode) {
        if (Node* lid = recipe->childByName(assets::kJuicerLid)) _lidHome = lid->position();
        if (Node* base = recipe->childByName(assets::kJuicerBase)) base->setLocalZOrder(-2);
        initGuozhiData();
        screenMoveX();
        setguashiVisiable(true, false);
    } else {
        initChayeData();
        setPageShake();
        setguashiVisiable(false, false);
    }
    return true;
}

void Room_Cooking::initItemCount() {
    // Each food not made yet shows its empty place; a made one its finished
    // copy, decorated as it was last time.
    struct Place {
        int count;
        std::vector<const char*> empty;
        const char* copy;
        const std::vector<int>* look;
    };
    const Place places[] = {
        {GameOther::_dangaoCount, {assets::kCakePlace, assets::kCakeWaiting}, assets::kCakeCopy,
         &StartScene::dangaoNodeVector},
        {GameOther::_bingjilingCount, {assets::kIceCreamPlace}, assets::kIceCreamCopy, &StartScene::bingjilingNodeVector},
        {GameOther::_quqiCount, {assets::kCookiePlace, assets::kCookiesWaiting}, assets::kCookieCopy,
         &StartScene::bingganNodeVector},
        {GameOther::_guozhCount, {assets::kJuicePlace}, assets::kJuiceCopy, &StartScene::guozhiNodeVector},
    };
    for (const Place& place : places) {
        if (place.count < 1) {
            for (const char* name : place.empty) show(rootChild(name));
            continue;
        }
        Node* copy = rootChild(place.copy);
        if (!copy) continue;
        copy->setVisible(true);
        for (int tag : *place.look) show(copy->childByTag(tag));
    }
}

void Room_Cooking::calcItemCount() {
    const std::pair<int, const char*> badges[] = {{GameOther::_dangaoCount, assets::kCakeBadge},
                                                  {GameOther::_guozhCount, assets::kJuiceBadge},
                                                  {GameOther::_bingjilingCount, assets::kIceCreamBadge},
                                                  {GameOther::_quqiCount, assets::kCookieBadge},
                                                  {GameOther::_chayeCount, assets::kTeaBadge}};
    for (const auto& [count, name] : badges) {
        Node* badge = rootChild(name);
        // A negative count (possible only through another room) leaves its badge as it was.
        if (count < 0 || !badge) continue;
        badge->setVisible(true);
        for (Node* digit : badge->children()) digit->setVisible(false);
        if (count < static_cast<int>(assets::kBadgeDigits.size())) {
            show(badge->childByName(assets::kBadgeDigits[static_cast<std::size_t>(count)]));
        }
    }
}

void Room_Cooking::countFood(int& counter) {
    if (counter <= 8) ++counter;
}

void Room_Cooking::screenMoveRightX() {
    // The cake, the ice cream and the juice are made on the work half: back to the table.
    if (_layoutRoot && (_step == 8 || _step == 13 || _step == 23)) {
        _layoutRoot->runAction(
            Sequence::create({Delay::create(0.2), MoveTo::create(2, {_tableX, _layoutRoot->position().y})}));
    }
    Node* recipe = _recipeNode;
    // The food flies to its place on the table; there the stars burst, its
    // count goes up and its copy takes its place. A food still on its way
    // when the kitchen is left arrives at once (handOff): it is made.
    auto fly = [this, recipe](Node* item, const char* place, double delay, double seconds, int& counter,
                              std::function<void(Node*, Vec2)> settle) {
        Node* to = rootChild(place);
        if (!item || !to) return;
        const Vec2 destination = to->position();
        _arriving[&counter] = {item, [this, recipe, item, destination, &counter, settle] {
            countFood(counter);
            calcItemCount();
            show(recipe, false);
            settle(item, destination);
            setguashiVisiable(true, true);
        }};
        item->runAction(Sequence::create({Delay::create(delay), MoveTo::create(seconds, destination),
                                          CallFunc::create([this, destination, &counter] {
                                              yanhuaParticleEffect(_layoutRoot, destination);
                                              arrive(&counter);
                                              hintNextFood(kHintAfterArrival);
                                          })}));
    };
    auto child = [recipe](const char* name) { return recipe ? recipe->childByName(name) : nullptr; };
    switch (_step) {
    case 8:
        show(rootChild(assets::kCakeWaiting), false);
        fly(child(assets::kCakePlate), assets::kCakePlace, 0.2, 2, GameOther::_dangaoCount, [this](Node* plate, Vec2 at) {
            plate->setVisible(false);
            show(rootChild(assets::kCakeCopy));
            plate->setPosition(at);
        });
        break;
    case 13: {
        Node* cup = child(assets::kIceCreamCup);
        const Vec2 home = cup ? cup->position() : Vec2{};
        fly(cup, assets::kIceCreamPlace, 0.2, 2, GameOther::_bingjilingCount, [this, home](Node* food, Vec2) {
            food->setVisible(false);
            show(rootChild(assets::kIceCreamCopy));
            food->setPosition(home);
            for (Node* c : food->children()) c->setVisible(c->name() == assets::kIceCreamCupFront);
        });
        break;
    }
    case 19: {
        Node* plate = child(assets::kCookiePlate);
        const Vec2 home = plate ? plate->position() : Vec2{};
        fly(plate, assets::kCookieCopy, 0, 1.2, GameOther::_quqiCount, [this, home](Node* food, Vec2) {
            Node* copy = rootChild(assets::kCookieCopy);
            copyVisibility(food, copy);
            food->setVisible(false);
            show(copy);
            food->setPosition(home);
            _cookieOffsetX = 0;
        });
        break;
    }
    case 23: {
        Node* glass = child(assets::kJuiceGlass);
        const Vec2 home = glass ? glass->position() : Vec2{};
        fly(glass, assets::kJuiceCopy, 0.2, 2, GameOther::_guozhCount, [this, home](Node* food, Vec2) {
            Node* copy = rootChild(assets::kJuiceCopy);
            copyVisibility(food, copy);
            show(rootChild(assets::kJuicePlace), false);
            show(copy);
            food->setPosition(home);
        });
        break;
    }
    case 29: // the tea's stars and teapot are the tea's own; the count rises at once
        countFood(GameOther::_chayeCount);
        calcItemCount();
        show(recipe, false);
        setguashiVisiable(true, true);
        hintNextFood(kHintAfterArrival);
        break;
    default: return;
    }
    _step = 31; // a new recipe may be chosen while the food flies
}

void Room_Cooking::hintNextFood(double after) {
    runAction(Sequence::create({Delay::create(after), CallFunc::create([this] {
                                    if (_step == 31) showWhatIsNext(); // unless a recipe was chosen meanwhile
                                })}));
}

void Room_Cooking::arrive(const int* counter) {
    auto found = _arriving.find(counter);
    if (found == _arriving.end()) return;
    const std::function<void()> arrival = std::move(found->second.arrival);
    _arriving.erase(found);
    arrival();
}

void Room_Cooking::landFoodsOnTheirWay() {
    while (!_arriving.empty()) {
        const auto first = _arriving.begin();
        first->second.item->stopAllActions();
        arrive(first->first);
    }
}

bool Room_Cooking::everyFoodMade() {
    return GameOther::_dangaoCount > 0 && GameOther::_bingjilingCount > 0 && GameOther::_quqiCount > 0 &&
           GameOther::_guozhCount > 0 && GameOther::_chayeCount > 0;
}

void Room_Cooking::handOff() {
    landFoodsOnTheirWay();
    if (everyFoodMade()) StartScene::isFoodEnough = true; // never set back here
    StartScene::dangaoNodeVector.clear();
    StartScene::bingganNodeVector.clear();
    StartScene::bingjilingNodeVector.clear();
    StartScene::guozhiNodeVector.clear();
    rememberLook(rootChild(assets::kCakeCopy), StartScene::dangaoNodeVector);
    rememberLook(rootChild(assets::kCookieCopy), StartScene::bingganNodeVector);
    rememberLook(rootChild(assets::kIceCreamCopy), StartScene::bingjilingNodeVector);
    rememberLook(rootChild(assets::kJuiceCopy), StartScene::guozhiNodeVector);
}
