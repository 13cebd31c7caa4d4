// The ingredient pages of each recipe and the hint: one item at a time
// wobbles and a hand slides from it to where it must go. Only a wobbling
// item can be picked up, so the hint order is the order of use.

#include <vector>

#include "assets/cooking/names.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

Node* child(Node* parent, const char* name) { return parent ? parent->childByName(name) : nullptr; }

// A page shown (or hidden) with all its children shown.
void setUpPage(Node* recipe, const char* page, bool shown) {
    Node* p = child(recipe, page);
    if (!p) return;
    p->setVisible(shown);
    for (Node* item : p->children()) item->setVisible(true);
}

// One page's hint: its items in order of use and where each goes.
struct Hint {
    std::vector<const char*> items;
    const char* target;
    bool removeOldHand = false;
};

const Hint kCakeHints[] = {
    {{assets::kEggBasket, assets::kFlour, assets::kSugar, assets::kButterDish, assets::kWater}, assets::kKitchenBowl},
    {{assets::kMocha, assets::kCreamPack, assets::kCondensed, assets::kMilk}, assets::kKitchenBowl},
    {{assets::kFruitDish, assets::kBeanDish, assets::kChocolateDish}, assets::kCakeTin, true},
};

// The first visible page of a recipe, and its index.
Node* visiblePage(Node* recipe, std::size_t& index) {
    for (index = 0; index < assets::kKitchenPages.size(); ++index) {
        Node* page = child(recipe, assets::kKitchenPages[index]);
        if (page && page->isVisible()) return page;
    }
    return nullptr;
}

} // namespace

void Room_Cooking::initDangaoData() {
    _hintIndex = 0;
    Node* recipe = _cakeNode;
    setUpPage(recipe, assets::kKitchenPages[0], true);
    setUpPage(recipe, assets::kKitchenPages[1], false);
    setUpPage(recipe, assets::kKitchenPages[2], false);
    if (Node* bowl = child(recipe, assets::kKitchenBowl)) {
        for (Node* c : bowl->children()) c->setVisible(false);
    }
    if (Node* plate = child(recipe, assets::kCakePlate)) {
        for (Node* c : plate->children()) c->setVisible(c->name() == assets::kPaintBlank);
    }
    if (Node* tin = child(recipe, assets::kCakeTin)) {
        for (Node* c : tin->children()) c->setVisible(false);
    }
}

void Room_Cooking::setPageShake() {
    if (!isShown(_cakeNode)) return;
    std::size_t pageIndex = 0;
    Node* page = visiblePage(_cakeNode, pageIndex);
    if (!page) return;
    const Hint& hint = kCakeHints[pageIndex];
    const auto next = static_cast<std::size_t>(_hintIndex);
    if (next >= hint.items.size()) return;
    Node* item = page->childByName(hint.items[next]);
    if (hint.removeOldHand) GameOther::removeHandFunc(this);
    setNodeShake(item);
    GameOther::handFunc(this, item, child(_cakeNode, hint.target), false);
    ++_hintIndex;
}
