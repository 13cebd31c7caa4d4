/*
 * Builds the kitchen from its layout and holds the operations its recipes share: showing and
 * hiding nodes, blinking shadows, tilting a carried copy, testing a drop and sliding the layout
 * sideways. Setup ends at step 31 with no recipe open, the state in which touches on the layout
 * root's children are offered to chooseRecipe. The hooks of GameDropMediator then decide how a
 * dragged copy looks and what becomes of its source when the drag ends. The click and drop
 * targets, the step and the open recipe node are shared with the touch dispatch, so changing them
 * here also changes which touches are accepted.
 */
#include "rooms/cooking/Room_Cooking.h"

#include <algorithm>
#include <array>

#include "assets/cooking/names.h"
#include "assets/sounds/names.h"
#include "assets/toolkit/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/input/Listeners.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/ADManager.h"
#include "toolkit/DrawImageManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/Progress.h"

using namespace engine;

namespace {

template <std::size_t N>
bool isOneOf(const std::string& name, const std::array<const char*, N>& names) {
    return std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; }) != names.end();
}

// Taken out of a basket or dish that fades away once they are used: the
// drag of an egg or the butter ends when the fade does, the others' at once.
constexpr std::array<const char*, 3> kFadeThenEnd = {assets::kEgg2, assets::kEgg1, assets::kButter};
constexpr std::array<const char*, 5> kFadeAndEnd = {assets::kFruits[0], assets::kFruits[1], assets::kFruits[2],
                                                    assets::kTeaLeaves, assets::kTeaLeafCup};
// Spatulas: hidden again when their drag ends, used or not.
constexpr std::array<const char*, 3> kStayHidden = {assets::kCookieJamSpatula, assets::kJamSpatula,
                                                    assets::kCreamSpatula};
// A shadow is the node's name and this.
constexpr const char* kShadowSuffix = "_shadow";
// The table shows what to make once the kitchen has settled.
constexpr double kFirstHint = 1.5;

} // namespace

Room_Cooking* Room_Cooking::create() { return initialised(new Room_Cooking()); }

bool Room_Cooking::init() {
    setClassName("Room_Cooking");
    _touchEnabled = true;
    _step = 0;
    _pourTilt = 0;
    _fridgeOpen = false;
    _hintIndex = 0;
    _cakePlateHome = {0, 0};
    // The touch dispatch compares node names with this. A lone byte 255 is not valid UTF-8, so no
    // ordinary name matches it until a real one is stored.
    _mouldName = std::string(1, static_cast<char>(255));
    GameSoundManager::getInstance()->playBgSound(assets::kKitchenMusic);

    // A kitchen whose layout cannot be loaded (the loader said why) still
    // opens with its menu, so it can be left.
    _layoutRoot = GameReaderManager::getNodeReaderFile(assets::kKitchenLayout, "center", 4);
    if (_layoutRoot) {
        _layoutScaleX = _layoutRoot->scaleX();
        _layoutScaleY = _layoutRoot->scaleY();
        _homeX = _layoutRoot->position().x;
        Node* background = _layoutRoot->childByName(assets::kKitchenBackgroundNode);
        const float width = background ? background->contentSize().width : 1024;
        // The layout starts shifted by the width the background has beyond 1024, scaled. With a
        // home of 0, a width of 2048 and a scale of 0.5 this gives -512; without a background the
        // width counts as 1024 and nothing shifts.
        _tableX = _homeX + (1024 - width) * _layoutScaleX;
        _layoutRoot->setPosition(_tableX, _layoutRoot->position().y);
        addChild(_layoutRoot);
    }
    createMenuLayer(false);
    // What shows only later (frames, the finish's stars) is decoded now.
    preloadAnimations();
    ParticleSystem::preload(assets::kStarBurst);
    initItemCount();
    calcItemCount();
    _cakeNode = rootChild(assets::kCakeRecipe);
    _iceCreamNode = rootChild(assets::kIceCreamRecipe);
    _cookieNode = rootChild(assets::kCookieRecipe);
    _juiceNode = rootChild(assets::kJuiceRecipe);
    _teaNode = rootChild(assets::kTeaRecipe);
    // Null means that no recipe is open: touch-down then goes no further than the layout root's
    // children, and recipeChild and decodeYingZi return null.
    _recipeNode = nullptr;
    _step = 31;
    hintNextFood(kFirstHint);
    waitToHintAgain();
    if (progress::StartScene::isInArray && progress::StartScene::isFoodEnough && progress::StartScene::isAllClean) {
        progress::StartScene::isNoFoodAlert = true;
    }
    ADManager::showBanner();
    runAction(Sequence::create({Delay::create(0.5), CallFunc::create([] { ADManager::showCBInterstial(); })}));
    return true;
}

void Room_Cooking::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}

void Room_Cooking::onExit() {
    handOff();
    GameDropMediator::onExit();
}

// ---- the base's hooks -------------------------------------------------------------

DragRule Room_Cooking::dragRule(const Node& item) const {
    DragRule rule;
    rule.staysHidden = isOneOf(item.name(), kStayHidden);
    // Eggs and butter are not in this list, because onEndCallBackManural runs the fade of their
    // parent itself.
    rule.parentFadesWhenUsed = isOneOf(item.name(), kFadeAndEnd);
    return rule;
}

void Room_Cooking::dressDropIcon(Sprite& copy, const Node& item) {
    if (item.name() == assets::kKitchenMixer) copy.setRotation(0); // picked up upright
    if (item.name() == assets::kCookieJamSpatula) { // it carries the jam of the bottle touched
        for (std::size_t i = 0; i < assets::kCookieSpatulaJams.size(); ++i) {
            if (Node* jam = copy.childByName(assets::kCookieSpatulaJams[i])) {
                // _jamIndex was set at touch-down from the jar's place in its array, so an index
                // of 1 leaves only the second jam visible on the copy.
                jam->setVisible(static_cast<int>(i) == _jamIndex);
            }
        }
    }
}

// Dragging the knife in the cake recipe prepares the surface it paints on. The picture pair is set
// before the first touch is passed on, and that touch is converted to the paint sprite's own
// coordinates.
void Room_Cooking::onMakeBegin(Touch* touch) {
    Node* target = getDropTargetNode();
    if (!target || target->name() != assets::kKnife || !_cakeNode) return;
    Sprite* paint = GameReaderManager::getSpriteFromParent(_cakeNode->childByName(assets::kCakePlate),
                                                           assets::kPaintBlank);
    if (!paint) return;
    DrawImageManager* surface = DrawImageManager::getInstance();
    surface->setDrawImage(paint, assets::kPaintBlankPicture, assets::kPaintCreamPicture, DRAWTYPE_REVEAL, 20, true);
    surface->onBeganTouch(paint->convertToNodeSpace(touch->location()));
}

// ---- shared operations ------------------------------------------------------------

Node* Room_Cooking::rootChild(const char* name) const {
    return _layoutRoot ? _layoutRoot->childByName(name) : nullptr;
}

Node* Room_Cooking::recipeChild(const char* name) const {
    return _recipeNode ? _recipeNode->childByName(name) : nullptr;
}

// Finds the shadow among the recipe node's direct children and returns it even after hiding it, so
// that touchEnd can run the delayed reappearance on it. The result is null when no recipe is open
// or the item has no shadow.
Node* Room_Cooking::decodeYingZi(Node* node, bool visible) {
    if (!node || !_recipeNode) return nullptr;
    Node* shadow = _recipeNode->childByName(node->name() + kShadowSuffix);
    if (shadow) shadow->setVisible(visible);
    return shadow;
}

void Room_Cooking::onEndYingzi(Node* node) {
    if (node) node->setVisible(true);
}

// Pops the node up from nothing in 0.2 seconds. The shake starts only after the growth has
// finished, and the node ends at scale 1 whatever its scale was before.
void Room_Cooking::setNodeShow(Node* node) {
    if (!node) return;
    node->setVisible(true);
    node->setScale(0);
    node->runAction(Sequence::create({ScaleTo::create(0.2, 1), CallFunc::create([](Node* n) { setNodeShake(n); })}));
}

void Room_Cooking::setNodeHide(Node* node) {
    if (!node) return;
    // This also ends a wobble, and pagePass lets an item be taken only while it or its page
    // wobbles.
    node->stopAllActions();
    node->setVisible(false);
}

void Room_Cooking::setguashiVisiable(bool right, bool all) {
    // With `all` both sides show and the shelf is hidden, whatever `right` says. Otherwise just
    // one side shows, and the shelf appears together with the left one.
    const bool left = all || !right;
    const bool rightShown = all || right;
    for (const char* name : {assets::kOrnamentLeft, assets::kMicrowaveLeft}) {
        if (Node* n = rootChild(name)) n->setVisible(left);
    }
    for (const char* name : {assets::kOrnamentRight, assets::kMicrowaveRight}) {
        if (Node* n = rootChild(name)) n->setVisible(rightShown);
    }
    if (Node* shelf = rootChild(assets::kKitchenShelf)) shelf->setVisible(!all && !right);
}

// Slides the layout from where it stands to its home x in 2 seconds, keeping its y; the page shake
// waits for the end of the slide.
void Room_Cooking::screenMoveX() {
    if (!_layoutRoot) return;
    _layoutRoot->runAction(Sequence::create({MoveTo::create(2, {_homeX, _layoutRoot->position().y}),
                                             CallFunc::create([this] { setPageShake(); })}));
}

// The clone belongs to the room and not to the drag, so it can go on moving after the drag's own
// copy is gone. Callers must expect null when there is no drag copy.
Sprite* Room_Cooking::makeMovingCopy() {
    Sprite* floating = dropIcon();
    if (!floating) return nullptr;
    Sprite* copy = cloneSprite(floating);
    addChild(copy, 1);
    copy->setScale(GameOther::getWindowSmallScale());
    copy->setPosition(floating->position());
    return copy;
}

void Room_Cooking::tiltCarried(float limit) {
    // 2 degrees more with each move, until the copy has passed its limit.
    if (Sprite* floating = dropIcon(); floating && _pourTilt >= limit) {
        // The limit is negative for a tilt to the left, and the last step may pass it: from 0 with
        // a limit of -30, sixteen calls reach -32 and the next does nothing.
        _pourTilt -= 2;
        floating->setRotation(floating->rotation() - 2);
    }
}

// The unscaled width of the dragged node, cut to whole points, or 0 without a drag; dropOn hands
// it to the hit tests as the size of what is dropped.
int Room_Cooking::dragSize() const {
    Node* dragged = getDropTargetNode();
    return dragged ? static_cast<int>(dragged->contentSize().width) : 0;
}

bool Room_Cooking::dropOn(Node* target, Touch* touch, bool inner, bool ignoreState) const {
    if (!target) return false;
    return inner ? GameOther::getIsClickRectNodeScale(target, touch->location(), dragSize(), ignoreState)
                 : GameOther::getIsClickRectNode(target, touch->location(), dragSize(), ignoreState);
}

// ---- the kitchen's ends of a drag --------------------------------------------------

void Room_Cooking::onEndCallBack() {
    setTouch(true);
    GameDropMediator::onEndCallBack();
}

void Room_Cooking::onEndCallBackManural() {
    setTouch(true);
    Node* dragged = getDropTargetNode();
    const std::string name = dragged ? dragged->name() : std::string();
    if (isOneOf(name, kFadeThenEnd) && dragged->parent()) {
        // The basket or dish fades out and is hidden; the item is put back
        // into it, and the drag ends only then.
        GameDropMediator::onEndCallBackManural(); // the copy goes
        // Touch-down is refused while a drop target is set, so putting it back after the base's
        // ending keeps a second item from being taken during the half-second fade, although touch
        // is already on again.
        setDropTargetNode(dragged);
        // The callback runs half a second later, so this reference keeps the item alive until
        // then.
        Ptr<Node> item(dragged);
        dragged->parent()->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create([this, item](Node* parent) {
                                                           item->setVisible(true);
                                                           parent->setVisible(false);
                                                           // The opacity is restored once the parent is hidden,
                                                           // so it is not still transparent when it is next
                                                           // shown.
                                                           parent->setOpacity(255);
                                                           parent->stopAllActions();
                                                           setDropTargetNode(nullptr);
                                                       })}));
        // The base's ending has already run in this branch; going on would run it a second time
        // below.
        return;
    }
    // A spatula used up: the jar or dish it was filled from fades away.
    auto fadeAway = [](Node* n) {
        if (!n) return;
        n->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create([](Node* m) {
                                           m->setVisible(false);
                                           m->setOpacity(255);
                                           m->stopAllActions();
                                       })}));
    };
    // Looks on the recipe's second page, the one at index 1, and gives null if the recipe, page or
    // item is missing; fadeAway accepts that null.
    auto onPage2 = [](Node* recipe, const char* item) -> Node* {
        Node* page = recipe ? recipe->childByName(assets::kKitchenPages[1]) : nullptr;
        return page ? page->childByName(item) : nullptr;
    };
    if (name == assets::kCookieJamSpatula) {
        const auto& jams = dragged->children();
        for (std::size_t i = 0; i < jams.size() && i < assets::kCookieJamJars.size(); ++i) {
            // The first visible child tells which jam was used, and its index picks the jar: if
            // the second child shows, the second jar fades. The spatula's children must therefore
            // stay in the same order as kCookieJamJars.
            if (jams[i]->isVisible()) {
                fadeAway(onPage2(_cookieNode, assets::kCookieJamJars[i]));
                break;
            }
        }
    } else if (name == assets::kJamSpatula) {
        fadeAway(onPage2(_iceCreamNode, assets::kJamBottle));
    } else if (name == assets::kCreamSpatula) {
        // The cream comes from two nodes, the dish and the box, so both fade.
        fadeAway(onPage2(_iceCreamNode, assets::kCreamDish));
        fadeAway(onPage2(_iceCreamNode, assets::kCreamBox));
    }
    GameDropMediator::onEndCallBackManural(); // fruit and tea leaves: their plate or cup fades (dragRule)
}
