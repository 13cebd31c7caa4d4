// The ingredient pages of each recipe and the hint: one item at a time
// wobbles and a hand slides from it to where it must go. Only a wobbling
// item can be picked up, so the hint order is the order of use.

#include <vector>

#include "assets/cooking/names.h"
#include "rooms/cooking/KitchenEffects.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/DrawImageManager.h"
#include "toolkit/GameOther.h"

using namespace engine;
using kitchen::show;

namespace {

Node* child(Node* parent, const char* name) { return parent ? parent->childByName(name) : nullptr; }

void showChildren(Node* n, bool visible) {
    if (!n) return;
    for (Node* c : n->children()) c->setVisible(visible);
}

// A page shown (or hidden) with all its children shown, but `kept`, which
// keep their visibility.
void setUpPage(Node* recipe, std::size_t page, bool shown, std::vector<const char*> kept = {}) {
    Node* p = child(recipe, assets::kKitchenPages[page]);
    if (!p) return;
    p->setVisible(shown);
    for (Node* item : p->children()) {
        bool keep = false;
        for (const char* k : kept) keep = keep || item->name() == k;
        if (!keep) item->setVisible(true);
    }
}

// One hint: the items in order of use, and where each goes (one target for
// all, or one per item). Items are on the visible page, or anywhere in the
// recipe node (`deep`).
struct Hint {
    std::vector<const char*> items;
    std::vector<const char*> targets;
    bool deep = false;
    bool removeOldHand = false;
    bool targetsOnPlate = false; // the targets are the cookie plate's children
    const char* target(std::size_t i) const { return targets.size() == 1 ? targets[0] : targets[i]; }
};

const std::vector<Hint> kCakeHints = {
    {{assets::kEggBasket, assets::kFlour, assets::kSugar, assets::kButterDish, assets::kWater}, {assets::kKitchenBowl}},
    {{assets::kMocha, assets::kCreamPack, assets::kCondensed, assets::kMilk}, {assets::kKitchenBowl}},
    {{assets::kFruitDish, assets::kBeanDish, assets::kChocolateDish}, {assets::kCakeTin}, false, true},
};
const std::vector<Hint> kIceCreamHints = {
    {{assets::kEggBasket, assets::kMilk, assets::kCreamPack, assets::kSugar}, {assets::kKitchenBowl}},
    {{assets::kNutsDish, assets::kFruitBitsDish, assets::kChocolateChipsDish, assets::kJamBottle, assets::kCreamBox},
     {assets::kIceCreamCup}},
};
const std::vector<Hint> kCookieHints = {
    {{assets::kEggBasket, assets::kWheatFlour, assets::kMilk, assets::kSugar}, {assets::kKitchenBowl}},
    {{assets::kCookieJamJars[0], assets::kCookieJamJars[1], assets::kCookieJamJars[2]},
     // the third tin's cookies: in the middle, on the left, on the right
     {assets::kPlateCookies[7], assets::kPlateCookies[6], assets::kPlateCookies[8]}, false, false, true},
};
const std::vector<Hint> kJuiceHints = {
    {{assets::kFruitPlates[0], assets::kFruitPlates[1], assets::kFruitPlates[2]}, {assets::kJuicerCup}, true}};
const std::vector<Hint> kTeaHints = {
    {{assets::kTeaLeafCup, assets::kTeaWater, assets::kStrainer}, {assets::kPot, assets::kPot, assets::kTeapot}, true}};

} // namespace

void Room_Cooking::initDangaoData() {
    _hintIndex = 0;
    Node* recipe = _cakeNode;
    setUpPage(recipe, 0, true);
    setUpPage(recipe, 1, false);
    setUpPage(recipe, 2, false);
    showChildren(child(recipe, assets::kKitchenBowl), false);
    if (Node* plate = child(recipe, assets::kCakePlate)) {
        for (Node* c : plate->children()) c->setVisible(c->name() == assets::kPaintBlank);
    }
    // A bare sponge to spread on, even when the last cake's kitchen was left
    // before its reset (the painted pictures outlive the room).
    DrawImageManager::getInstance()->initDrawImage(assets::kPaintBlankPicture);
    showChildren(child(recipe, assets::kCakeTin), false);
}

void Room_Cooking::initBingjilingData() {
    _hintIndex = 0;
    Node* recipe = _iceCreamNode;
    setUpPage(recipe, 0, true);
    setUpPage(recipe, 1, false, {assets::kJamSpatula, assets::kCreamSpatula});
    showChildren(child(recipe, assets::kKitchenBowl), false);
    show(child(recipe, assets::kIceCreamCup));
}

void Room_Cooking::initQuqiData() {
    _hintIndex = 0;
    Node* recipe = _cookieNode;
    setUpPage(recipe, 0, true);
    setUpPage(recipe, 1, false, {assets::kCookieJamSpatula});
    show(child(recipe, assets::kKitchenBowl));
    showChildren(child(recipe, assets::kKitchenBowl), false);
    show(child(recipe, assets::kCookiePlate));
    showChildren(child(recipe, assets::kCookiePlate), false);
}

void Room_Cooking::initGuozhiData() {
    _hintIndex = 0;
    Node* recipe = _juiceNode;
    for (const char* plate : assets::kFruitPlates) show(child(recipe, plate));
    if (Node* cup = child(recipe, assets::kJuicerCup)) {
        for (Node* c : cup->children()) c->setVisible(c->name() == assets::kJuicerCupFront);
    }
    if (Node* glass = child(recipe, assets::kJuiceGlass)) {
        for (Node* c : glass->children()) c->setVisible(c->name() == assets::kJuiceGlassFront);
    }
}

void Room_Cooking::initChayeData() {
    _hintIndex = 0;
    Node* recipe = _teaNode;
    Node* leafCup = child(recipe, assets::kTeaLeafCup);
    show(leafCup);
    show(child(leafCup, assets::kTeaLeaves));
    show(child(recipe, assets::kTeaWater));
    if (Node* pot = child(recipe, assets::kPot)) {
        pot->setVisible(true);
        for (Node* c : pot->children()) {
            if (c->name() == assets::kPotFront) continue;
            c->setVisible(false);
            c->setOpacity(255);
        }
    }
    Node* cup = child(recipe, assets::kTeacup);
    show(cup);
    show(child(cup, assets::kTeaInCup), false);
    show(child(recipe, assets::kStrainer));
    show(child(child(recipe, assets::kTeapot), assets::kTeapotFull), false);
}

bool Room_Cooking::turnPage() {
    for (std::size_t i = 0; i + 1 < assets::kKitchenPages.size(); ++i) {
        Node* page = child(_recipeNode, assets::kKitchenPages[i]);
        if (!page || !page->isVisible()) continue;
        page->setVisible(false);
        show(child(_recipeNode, assets::kKitchenPages[i + 1]));
        return true;
    }
    return false;
}

void Room_Cooking::setPageShake() {
    // The first visible recipe decides, and for paged recipes the first visible page.
    Node* recipe = nullptr;
    const std::vector<Hint>* hints = nullptr;
    for (auto [node, list] : {std::pair{_cakeNode, &kCakeHints}, std::pair{_iceCreamNode, &kIceCreamHints},
                              std::pair{_cookieNode, &kCookieHints}, std::pair{_juiceNode, &kJuiceHints},
                              std::pair{_teaNode, &kTeaHints}}) {
        if (isShown(node)) {
            recipe = node;
            hints = list;
            break;
        }
    }
    if (!hints) return;
    const Hint* hint = nullptr;
    Node* page = nullptr;
    if (hints->front().deep) {
        hint = &hints->front();
    } else {
        for (std::size_t i = 0; i < hints->size() && !hint; ++i) {
            page = child(recipe, assets::kKitchenPages[i]);
            if (page && page->isVisible()) hint = &(*hints)[i];
        }
    }
    if (!hint) return;
    const auto next = static_cast<std::size_t>(_hintIndex);
    if (next < hint->items.size()) {
        Node* item = hint->deep ? GameOther::seekNodeByName(recipe, hint->items[next]) : child(page, hint->items[next]);
        Node* targetParent = hint->targetsOnPlate ? child(recipe, assets::kCookiePlate) : recipe;
        if (hint->removeOldHand) GameOther::removeHandFunc(this);
        setNodeShake(item);
        GameOther::handFunc(this, item, child(targetParent, hint->target(next)), false);
        ++_hintIndex;
    } else if (recipe == _juiceNode && _hintIndex == 3) { // all three fruits are in
        _step = 20;
        GameOther::clickHandFunc(this, child(recipe, assets::kJuicerLight), _layoutScaleX, _layoutScaleY, true);
    }
}
