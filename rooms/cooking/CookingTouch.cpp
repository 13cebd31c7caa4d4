// The kitchen's touch dispatch. Touch-down tries, in order: the menu bar,
// the layout root's children (appliances and table items, front to back),
// the recipe node's tools, then the items on its visible page, of which
// only the wobbling one (the hinted one) can be taken. Each move of a
// dragged item goes to the handler of its name.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/cooking/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Random.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

namespace {

constexpr float kDragStartsWithin = 50; // points sideways from the touch-down
// A child of the layout root by this name is never an item.
constexpr const char* kSceneChild = "Scene";
// What lies in a bowl has this in its name: it cannot be picked up.
constexpr const char* kInBowlMark = "penli";

bool contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

bool wobbles(Node* n) { return n && n->actionByTag(GameDropMediator::kShakeActionTag); }

// Children from the front-most to the back-most (a copy: handlers may reorder them).
std::vector<Node*> frontToBack(Node* parent) {
    if (!parent) return {};
    return {parent->children().rbegin(), parent->children().rend()};
}

// What lies in a bowl is never dragged.
bool routed(const std::string& name) { return !contains(name, kInBowlMark); }

// An appliance or a table item is touched on itself or on what it shows on
// it: the baked cake in the oven's tray, the food on a finished copy.
bool touchedWithWhatItHolds(Node* item, Vec2 at) {
    if (GameOther::getIsClickNode(item, at)) return true;
    return std::any_of(item->children().begin(), item->children().end(),
                       [at](Node* held) { return GameOther::getIsClickNode(held, at); });
}

} // namespace

bool Room_Cooking::onTouchBegan(Touch* touch) {
    if (getClickTargetNode() || getDropTargetNode()) return false; // one item at a time
    if (menuLayer() && menuLayer()->menuButton(touch, false, false)) return true;
    GameOther::removeHandFunc(this);
    GameOther::removeClickHandFunc(this);
    waitToHintAgain(); // the child is busy: the idle hint waits anew
    _touchBegin = touch->location();
    if (layoutRootPass(touch)) return true;
    if (!_recipeNode) {
        setMenuLayerTouch(touch);
        return false;
    }
    bool claimed = false;
    if (recipePass(touch, claimed)) return claimed;
    return pagePass(touch);
}

bool Room_Cooking::layoutRootPass(Touch* touch) {
    for (Node* child : frontToBack(_layoutRoot)) {
        if (child->name() == kSceneChild || !touchedWithWhatItHolds(child, touch->location())) continue;
        if (decodeTouchFunc(child)) {
            setClickTargetNode(child);
            setMenuLayerTouch(touch);
            return true;
        }
    }
    return false;
}

bool Room_Cooking::decodeTouchFunc(Node* node) {
    const std::string& name = node->name();
    if (_step == 31 && chooseRecipe(name)) return false; // the touch goes on to the next child
    if (name == assets::kKitchenMixer || name == assets::kOvenTray) return true;
    if (name == assets::kFridge) {
        if (isShown(_iceCreamNode) && _step == 2) openFridge();
        return false;
    }
    if (name == assets::kStoveSwitchOn) {
        toolsTurnoffZaotaiFunc();
        return false;
    }
    if (name == assets::kStoveSwitch) {
        toolsTurnonZaotaiFunc();
        return false;
    }
    if (name == assets::kMixerOnBowl) {
        if (_recipeNode) {
            if (Node* hand = _recipeNode->childByTag(GameOther::kSlidingHandTag)) hand->removeFromParent();
        }
        toolsJiaobanqiShakeFunc(node);
        return false;
    }
    if (name == assets::kBowlInFridge) return _step == 10;
    return false;
}

bool Room_Cooking::recipePass(Touch* touch, bool& claimed) {
    // The recipe node's tools, each taken at its steps; the first rule that
    // fits the touched tool decides. A rule may act on the touch, may make
    // the tool the click target, and hands the touch to the menu unless it
    // says otherwise; a rule with `refuse` turns the touch down.
    struct Rule {
        std::function<bool(const std::string&)> matches;
        std::function<bool(Node*)> applies;
        std::function<void(Node*)> act = nullptr;
        bool target = true;
        bool tellMenu = true;
        bool refuse = false;
    };
    const auto named = [](const char* n) { return [n](const std::string& s) { return s == n; }; };
    const auto anyOf = [](std::array<const char*, 3> names) {
        return [names](const std::string& s) { return std::find(names.begin(), names.end(), s) != names.end(); };
    };
    const auto always = [](Node*) { return true; };
    const auto atStep = [this](int s) { return [this, s](Node*) { return _step == s; }; };
    const auto wobblesHere = [](Node* n) { return wobbles(n) || wobbles(n->parent()); };
    const std::vector<Rule> rules = {
        {named(assets::kKitchenBowl), atStep(2)},
        {named(assets::kScoop), atStep(11), [this, touch](Node*) {
             _step = 12;
             toolsShaoziFunc(touch);
         }, false},
        {named(assets::kScoop), atStep(12)},
        {named(assets::kCakeTin), atStep(3)},
        {named(assets::kKnife), always},
        {anyOf({assets::kCookieTinChoices[0], assets::kCookieTinChoices[1], assets::kCookieTinChoices[2]}), always,
         [this](Node* choice) { toolsSelectQuqiMojuFunc(choice, assets::kCookieTinChoices); }, false, false},
        {[this](const std::string& s) { return s == _mouldName; }, atStep(17)},
        {named(assets::kJuicerBase), atStep(20), [this, touch](Node*) { toolsZhazhijiFunc(touch); }, false},
        {named(assets::kJuicerCup), atStep(22), [this, touch](Node*) { toolsDaoguozhiStartFunc(touch); }},
        {named(assets::kTeaWater), wobblesHere},
        {named(assets::kTeaWater), always, nullptr, false, true, true},
        {named(assets::kStrainer), atStep(26), nullptr, true, false},
        {named(assets::kPot), atStep(27)},
        {named(assets::kTeapot), atStep(28)},
    };
    for (Node* child : frontToBack(_recipeNode)) {
        if (!GameOther::getIsClickNode(child, touch->location())) continue;
        for (const Rule& rule : rules) {
            if (!rule.matches(child->name()) || !rule.applies(child)) continue;
            if (rule.refuse) { // an open menu still folds
                setMenuLayerTouch(touch);
                claimed = false;
                return true;
            }
            if (rule.act) rule.act(child);
            if (rule.target) setClickTargetNode(child);
            if (rule.tellMenu) setMenuLayerTouch(touch);
            claimed = true;
            return true;
        }
    }
    return false;
}

bool Room_Cooking::pagePass(Touch* touch) {
    for (Node* page : frontToBack(_recipeNode)) {
        for (Node* item : frontToBack(page)) {
            if (!GameOther::getIsClickNode(item, touch->location())) continue;
            if (!wobbles(item) && !wobbles(page)) { // only the hinted item can be taken
                setMenuLayerTouch(touch);
                return false;
            }
            Node* taken = item;
            const std::string& name = item->name();
            if (name == assets::kButterDish) {
                taken = item->childByName(assets::kButter);
            } else if (name == assets::kEggBasket) {
                taken = item->childByName(Random::shared().between(0, 1) == 0 ? assets::kEgg1 : assets::kEgg2);
            } else if (name == assets::kJamBottle || name == assets::kCreamBox) {
                // The ice cream's jam and cream are taken with their spatulas.
                setClickTargetNode(page->childByName(name == assets::kJamBottle ? assets::kJamSpatula
                                                                                : assets::kCreamSpatula));
                setMenuLayerTouch(touch);
                return true;
            }
            if (!taken || contains(taken->name(), kInBowlMark)) {
                setMenuLayerTouch(touch);
                return false;
            }
            for (std::size_t jam = 0; jam < assets::kCookieJamJars.size(); ++jam) {
                if (taken->name() != assets::kCookieJamJars[jam]) continue;
                // The cookies' jars give their spatula, dipped in that jam.
                Node* spatula = GameOther::seekNodeByName(_recipeNode, assets::kCookieJamSpatula);
                _jamIndex = static_cast<int>(jam);
                if (spatula) {
                    for (std::size_t j = 0; j < assets::kCookieSpatulaJams.size(); ++j) {
                        if (Node* on = spatula->childByName(assets::kCookieSpatulaJams[j])) on->setVisible(j == jam);
                    }
                }
                setClickTargetNode(spatula);
                setMenuLayerTouch(touch);
                return true;
            }
            if (std::find(assets::kFruits.begin(), assets::kFruits.end(), taken->name()) != assets::kFruits.end()) {
                toolsShuiguoTouchBegan(touch);
            }
            setClickTargetNode(taken);
            setMenuLayerTouch(touch);
            return true;
        }
    }
    setMenuLayerTouch(touch);
    return false;
}

void Room_Cooking::onTouchMoved(Touch* touch) {
    if (Node* dragged = getDropTargetNode()) {
        if (!routed(dragged->name())) return;
        decodeGameEffect(touch);
        onMove(touch);
        return;
    }
    Node* pressed = getClickTargetNode();
    if (!pressed || !routed(pressed->name())) return;
    if (std::fabs(touch->location().x - _touchBegin.x) >= kDragStartsWithin) return;
    setDropTargetNode(pressed);
    if (pressed->name() == assets::kKitchenBowl) decodeYingZi(pressed, false);
    onBegin(touch);
}

void Room_Cooking::decodeGameEffect(Touch* touch) {
    Node* dragged = getDropTargetNode();
    if (!dragged) return;
    const std::string& name = dragged->name();
    // Items whose handler depends on the recipe or the step (no name is in two rows).
    if (name == assets::kKitchenBowl) { // the bowl goes where the recipe in use takes it
        if (isShown(_cakeNode)) {
            toolsDangaoMianhuqingdaoFunc(touch);
        } else if (isShown(_iceCreamNode)) {
            toolsPutInBingxiangFunc(touch);
        } else if (isShown(_cookieNode)) {
            toolsPutInBingganMojuFunc(touch);
        }
        return;
    }
    if (name == _mouldName) return toolsPutOutBingganMojuFunc(touch);
    if (name == assets::kKnife) {
        if (_step == 2) {
            toolsDangaoDaoFunc(touch);
        } else if (_step == 7) {
            toolsFuncMianmo(touch);
        }
        return;
    }
    if (name == assets::kOvenTray) return toolsPutOutKaoxiangFunc(touch, dragged);
    using Handler = void (Room_Cooking::*)(Touch*);
    struct Route {
        std::vector<const char*> names;
        Handler handler;
    };
    static const std::vector<Route> routes = {
        {{assets::kEgg2, assets::kEgg1}, &Room_Cooking::toolsJidanFunc},
        {{assets::kFlour, assets::kSugar, assets::kWater, assets::kMocha, assets::kCreamPack, assets::kCondensed,
          assets::kMilk, assets::kWheatFlour},
         &Room_Cooking::toolsDangaoQingdaoFunc},
        {{assets::kButter}, &Room_Cooking::toolsHuangyouFunc},
        {{assets::kKitchenMixer}, &Room_Cooking::toolsJiaobanqiStartFunc},
        {{assets::kBowlInFridge}, &Room_Cooking::toolsPutOutBingxiangFunc},
        {{assets::kScoop}, &Room_Cooking::toolsShaoziToCupFunc},
        {{assets::kNutsDish, assets::kFruitBitsDish, assets::kChocolateChipsDish, assets::kJamSpatula,
          assets::kCreamSpatula},
         &Room_Cooking::toolsJianguoToCupFunc},
        {{assets::kCakeTin}, &Room_Cooking::toolsPutInKaoxiangFunc},
        {{assets::kFruitDish, assets::kBeanDish, assets::kChocolateDish}, &Room_Cooking::toolsDangaoPage3Func},
        {{assets::kCookieJamSpatula}, &Room_Cooking::toolsQuqiGuojiangFunc},
        {{assets::kFruits[0], assets::kFruits[1], assets::kFruits[2]}, &Room_Cooking::toolsShuiguoFunc},
        {{assets::kJuicerCup}, &Room_Cooking::toolsDaoguozhiFunc},
        {{assets::kTeaLeaves}, &Room_Cooking::toolsPutInChayeFunc},
        {{assets::kTeaWater}, &Room_Cooking::toolsChayeDaoshuiFunc},
        {{assets::kStrainer}, &Room_Cooking::toolsChayeLouFunc},
        {{assets::kPot}, &Room_Cooking::toolsChahuDaoChaFunc},
        {{assets::kTeapot}, &Room_Cooking::toolsChahuDaoChabeiFunc},
    };
    for (const Route& route : routes) {
        for (const char* n : route.names) {
            if (name == n) return (this->*route.handler)(touch);
        }
    }
}

void Room_Cooking::onTouchEnded(Touch* touch) {
    touchEnd();
    onEnd(touch);
}

void Room_Cooking::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

void Room_Cooking::touchEnd() {
    Node* pressed = getClickTargetNode();
    if (!pressed) return;
    const std::string& name = pressed->name();
    if (std::find(assets::kFruits.begin(), assets::kFruits.end(), name) != assets::kFruits.end()) {
        toolsShuiguoTouchEnd();
    } else if (name == assets::kJuicerCup) {
        toolsDaoguozhiEndFunc();
    } else if (name == assets::kKnife) {
        endFrosting();
    }
    if (Node* shadow = decodeYingZi(pressed, false)) { // the shadow blinks off for a moment
        shadow->runAction(Sequence::create({Delay::create(0.3), CallFunc::create([](Node* n) { onEndYingzi(n); })}));
    }
    setClickTargetNode(nullptr);
}
