// The table: touching a food's place starts its recipe; a finished food is
// carried there, a burst of stars marks it and its badge counts one more
// (up to 9). When the kitchen is left it records which decorations the
// finished copies show, for the party and the next visit.

#include <array>
#include <string>
#include <vector>

#include "assets/cooking/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/Progress.h"

using namespace engine;

namespace {

using StartScene = progress::StartScene;

void show(Node* n, bool visible = true) {
    if (n) n->setVisible(visible);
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
    if ((name != assets::kCakePlace && name != assets::kCakeCopy) || !_cakeNode) return false;
    _recipeNode = _cakeNode;
    _step = 32;
    _cakeNode->setVisible(true);
    initDangaoData();
    screenMoveX();
    setguashiVisiable(true, false);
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
        {GameOther::_bingjilingCount, {assets::kIceCreamPlace}, nullptr, nullptr},
        {GameOther::_quqiCount, {assets::kCookiePlace, assets::kCookiesWaiting}, nullptr, nullptr},
        {GameOther::_guozhCount, {assets::kJuicePlace}, nullptr, nullptr},
    };
    for (const Place& place : places) {
        if (place.count < 1) {
            for (const char* name : place.empty) show(rootChild(name));
            continue;
        }
        Node* copy = place.copy ? rootChild(place.copy) : nullptr;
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
    if (_step != 8) return;
    if (_layoutRoot) {
        _layoutRoot->runAction(
            Sequence::create({Delay::create(0.2), MoveTo::create(2, {_tableX, _layoutRoot->position().y})}));
    }
    Node* recipe = _recipeNode;
    Node* plate = recipe ? recipe->childByName(assets::kCakePlate) : nullptr;
    Node* place = rootChild(assets::kCakePlace);
    show(rootChild(assets::kCakeWaiting), false);
    if (plate && place) {
        const Vec2 destination = place->position();
        plate->runAction(Sequence::create({Delay::create(0.2), MoveTo::create(2, destination),
                                           CallFunc::create([this, recipe, destination](Node* p) {
                                               yanhuaParticleEffect(_layoutRoot, destination);
                                               countFood(GameOther::_dangaoCount);
                                               calcItemCount();
                                               show(recipe, false);
                                               p->setVisible(false);
                                               show(rootChild(assets::kCakeCopy));
                                               p->setPosition(destination);
                                               setguashiVisiable(true, true);
                                           })}));
    }
    _step = 31; // a new recipe may be chosen while the food flies
}

void Room_Cooking::handOff() {
    if (GameOther::_dangaoCount > 0 && GameOther::_bingjilingCount > 0 && GameOther::_quqiCount > 0 &&
        GameOther::_guozhCount > 0 && GameOther::_chayeCount > 0) {
        StartScene::isFoodEnough = true; // never set back here
    }
    StartScene::dangaoNodeVector.clear();
    StartScene::bingganNodeVector.clear();
    StartScene::bingjilingNodeVector.clear();
    StartScene::guozhiNodeVector.clear();
    rememberLook(rootChild(assets::kCakeCopy), StartScene::dangaoNodeVector);
}
