// The kitchen's touch dispatch. Touch-down tries, in order: the menu bar,
// the layout root's children (appliances and table items, front to back),
// the recipe node's tools, then the items on its visible page, of which
// only the wobbling one (the hinted one) can be taken. Each move of a
// dragged item goes to the handler of its name.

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

// Items whose moves go to no handler.
bool routed(const std::string& name) { return name != "naifen_qipao_newbaby" && !contains(name, kInBowlMark); }

} // namespace

bool Room_Cooking::onTouchBegan(Touch* touch) {
    if (getClickTargetNode() || getDropTargetNode()) return false; // one item at a time
    if (menuLayer() && menuLayer()->menuButton(touch, false, false)) return true;
    GameOther::removeHandFunc(this);
    GameOther::removeClickHandFunc(this);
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
        if (child->name() == kSceneChild || !GameOther::getIsClickNode(child, touch->location())) continue;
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
    if (name == assets::kMixerOnBowl) {
        if (_recipeNode) {
            if (Node* hand = _recipeNode->childByTag(GameOther::kSlidingHandTag)) hand->removeFromParent();
        }
        toolsJiaobanqiShakeFunc(node);
    }
    return false;
}

bool Room_Cooking::recipePass(Touch* touch, bool& claimed) {
    // The tools of the recipe node, each taken at its steps; the first rule
    // that fits the touched tool decides.
    struct Rule {
        const char* name;
        std::function<bool()> applies;
    };
    const auto always = [] { return true; };
    const auto atStep = [this](int s) { return [this, s] { return _step == s; }; };
    const std::vector<Rule> rules = {
        {assets::kKitchenBowl, atStep(2)},
        {assets::kCakeTin, atStep(3)},
        {assets::kKnife, always},
    };
    for (Node* child : frontToBack(_recipeNode)) {
        if (!GameOther::getIsClickNode(child, touch->location())) continue;
        for (const Rule& rule : rules) {
            if (child->name() != rule.name || !rule.applies()) continue;
            setClickTargetNode(child);
            setMenuLayerTouch(touch);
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
            if (item->name() == assets::kButterDish) {
                taken = item->childByName(assets::kButter);
            } else if (item->name() == assets::kEggBasket) {
                taken = item->childByName(Random::shared().between(0, 1) == 0 ? assets::kEgg1 : assets::kEgg2);
            }
            if (!taken || contains(taken->name(), kInBowlMark)) {
                setMenuLayerTouch(touch);
                return false;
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
    using Handler = void (Room_Cooking::*)(Touch*);
    struct Route {
        std::vector<const char*> names;
        Handler handler;
    };
    // The first route that names the dragged item decides.
    static const std::vector<Route> routes = {
        {{assets::kEgg2, assets::kEgg1}, &Room_Cooking::toolsJidanFunc},
        {{assets::kFlour, assets::kSugar, assets::kWater, assets::kMocha, assets::kCreamPack, assets::kCondensed,
          assets::kMilk},
         &Room_Cooking::toolsDangaoQingdaoFunc},
        {{assets::kButter}, &Room_Cooking::toolsHuangyouFunc},
        {{assets::kKitchenMixer}, &Room_Cooking::toolsJiaobanqiStartFunc},
        {{assets::kCakeTin}, &Room_Cooking::toolsPutInKaoxiangFunc},
        {{assets::kFruitDish, assets::kBeanDish, assets::kChocolateDish}, &Room_Cooking::toolsDangaoPage3Func},
    };
    const std::string& name = dragged->name();
    for (const Route& route : routes) {
        for (const char* n : route.names) {
            if (name == n) return (this->*route.handler)(touch);
        }
    }
    if (name == assets::kKitchenBowl) {
        if (isShown(_cakeNode)) toolsDangaoMianhuqingdaoFunc(touch);
    } else if (name == assets::kKnife) {
        if (_step == 2) {
            toolsDangaoDaoFunc(touch);
        } else if (_step == 7) {
            toolsFuncMianmo(touch);
        }
    } else if (name == assets::kOvenTray) {
        toolsPutOutKaoxiangFunc(touch, dragged);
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
    if (pressed->name() == assets::kKnife) endFrosting();
    if (Node* shadow = decodeYingZi(pressed, false)) { // the shadow blinks off for a moment
        shadow->runAction(Sequence::create({Delay::create(0.3), CallFunc::create([](Node* n) { onEndYingzi(n); })}));
    }
    setClickTargetNode(nullptr);
}
