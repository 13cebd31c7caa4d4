#include "rooms/shopping/Room_Shopping.h"

#include <cmath>
#include <string>

#include "assets/shopping/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/armature/ArmatureDataManager.h"
#include "rooms/shopping/ShoppingList.h"
#include "rooms/shopping/StreetMediator.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

Armature* Room_Shopping::babyArmature = nullptr;

namespace {

constexpr int kHappyMovement = 0;   // once the teapot is bought
constexpr int kWaitingMovement = 1; // until then
constexpr int kCharacterTag = 999;
const Vec2 kWitchAt{288, 143}; // in the list layout
constexpr float kDragStart = 50; // a press becomes a drag while it moves less sideways than this
constexpr int kGoodsToBuy = 10;
constexpr double kLeaveDelay = 1;
constexpr double kHandAgain = 2;   // a locked shop shows the way again after a touch that bought nothing
constexpr int kHandAgainTag = 1005; // the wait for it, on the room
constexpr int kShakeTag = 1006;     // the basket's "no", on its bone

} // namespace

Room_Shopping* Room_Shopping::create() { return initialised(new Room_Shopping()); }

Room_Shopping::~Room_Shopping() {
    // The class-level reference must not outlive the witch it names.
    if (babyArmature && babyArmature->parent() == listLayout_) babyArmature = nullptr;
}

bool Room_Shopping::init() {
    setClassName("Room_Shopping");
    purchases_ = 0;
    shelves_ = StreetMediator::create();
    if (shelves_) addChild(shelves_);
    GameSoundManager::getInstance()->playBgSound(assets::kPartyMusic);

    listLayout_ = GameReaderManager::getNodeReaderFile(assets::kShopListLayout, "center", 4);
    if (listLayout_) {
        addChild(listLayout_);
        listScaleX_ = listLayout_->scaleX();
        listScaleY_ = listLayout_->scaleY();
    }
    buildWitch();

    if (StreetMediator::_bg) {
        for (Node* good : StreetMediator::_bg->children()) {
            if (good->name() != assets::kTeapotNode) graySprite(dynamic_cast<Sprite*>(good));
        }
    }
    showTheWay();

    createMenuLayer(true);
    ADManager::showBanner();
    runAction(Sequence::create({Delay::create(0.5), CallFunc::create([] { ADManager::showCBInterstial(); })}));
    return true;
}

void Room_Shopping::buildWitch() {
    babyArmature = nullptr;
    if (!listLayout_) return;
    if (!ArmatureDataManager::shared().addArmatureFileInfo(std::string(assets::kShopWitch) + ".ExportJson")) return;
    babyArmature = Armature::create(assets::kShopWitch);
    if (!babyArmature) return;
    babyArmature->animation().playWithIndex(kWaitingMovement);
    listLayout_->addChild(babyArmature, 0, kCharacterTag);
    babyArmature->setPosition(kWitchAt);
    // The basket starts empty.
    for (const char* bone : assets::kListBasketBones) {
        if (Bone* shown = babyArmature->bone(bone)) shown->setScale(0);
    }
}

void Room_Shopping::showTheWay() {
    Node* teapot = StreetMediator::_bg ? StreetMediator::_bg->childByName(assets::kTeapotNode) : nullptr;
    if (teapot && teapot->isVisible() && babyArmature) {
        GameOther::handFunc(this, teapot, babyArmature->bone(assets::kBasketBone), true);
    }
}

Node* Room_Shopping::listChild(const char* name) const {
    return GameReaderManager::getNodeFromParent(listLayout_, name);
}

// ---- the grey look ------------------------------------------------------------

void Room_Shopping::graySprite(Sprite* sprite) const { greyLook_.apply(sprite); }

void Room_Shopping::graySprite1(Sprite* sprite) { GreyLook::remove(sprite); }

// ---- touches ------------------------------------------------------------------

bool Room_Shopping::onTouchBegan(Touch* touch) {
    if (getClickTargetNode() || getDropTargetNode()) return false;
    if (menuLayer() && menuLayer()->menuButton(touch, false, false)) return true;
    GameOther::removeHandFunc(this);
    stopActionByTag(kHandAgainTag);
    touchBegin_ = touch->location();
    if (!StreetMediator::_bg) return false;
    for (Node* good : StreetMediator::_bg->children()) {
        if (!GameOther::getIsClickNode(good, touch->location())) continue;
        // Until the teapot is bought the grey goods take the touch and do nothing.
        if (StreetMediator::isCanTouchMove || good->name() == assets::kTeapotNode) setClickTargetNode(good);
        setMenuLayerTouch(touch);
        return true;
    }
    showTheWayLater();
    return false; // empty shelf space: the shelves have the touch
}

void Room_Shopping::onTouchMoved(Touch* touch) {
    if (getDropTargetNode()) {
        decodeGameEffect(touch);
        onMove(touch);
    } else if (getClickTargetNode() && std::fabs(touch->location().x - touchBegin_.x) < kDragStart) {
        setDropTargetNode(getClickTargetNode());
        onBegin(touch);
    }
}

void Room_Shopping::onTouchEnded(Touch* touch) {
    touchEnd();
    // A good that is not on the list, let go on the basket: the basket shakes
    // "no" while the good flies back to its shelf.
    if (Node* held = getDropTargetNode();
        held && dropIcon() && !shop::placeOnList(held->name()) && isOverBasket(touch, *held)) {
        shakeBasket();
    }
    onEnd(touch);
    showTheWayLater();
}

void Room_Shopping::shakeBasket() {
    Bone* basket = babyArmature ? babyArmature->bone(assets::kBasketBone) : nullptr;
    if (!basket) return;
    basket->stopActionByTag(kShakeTag);
    basket->setRotation(0);
    Action* shake = Sequence::create({RotateTo::create(0.08, -8), RotateTo::create(0.16, 8), RotateTo::create(0.16, -6),
                                      RotateTo::create(0.08, 0)});
    shake->setTag(kShakeTag);
    basket->runAction(shake);
}

void Room_Shopping::showTheWayLater() {
    // Until the teapot is bought the hand is the only hint: a touch that
    // bought nothing brings it back a moment later.
    if (purchases_ > 0) return;
    Action* again = Sequence::create({Delay::create(kHandAgain), CallFunc::create([this] {
                                          if (purchases_ == 0 && !getClickTargetNode() && !getDropTargetNode()) showTheWay();
                                      })});
    again->setTag(kHandAgainTag);
    runAction(again);
}

void Room_Shopping::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

void Room_Shopping::touchEnd() {
    if (getClickTargetNode()) setClickTargetNode(nullptr);
}

void Room_Shopping::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}

// ---- buying -------------------------------------------------------------------

bool Room_Shopping::isOverBasket(Touch* touch, const Node& held) const {
    if (!babyArmature) return false;
    const int size = static_cast<int>(held.contentSize().width * 0.25f);
    return GameOther::getIsBoneClickRectNode(babyArmature->bone(assets::kBasketBone), babyArmature, touch->location(), size);
}

void Room_Shopping::decodeGameEffect(Touch* touch) {
    Node* held = getDropTargetNode();
    if (!held || !isOverBasket(touch, *held)) return;
    const auto place = shop::placeOnList(held->name());
    if (!place) return; // the basket takes only what is on the list
    ++purchases_;
    if (Node* tick = GameReaderManager::getNodeFromParent(listChild(assets::kListNode), assets::kListTickNodes[*place])) {
        tick->setVisible(true);
    }
    setClickTargetNode(nullptr);
    flyIntoBasket(held->name());
    onEndCallBackManural(); // the good stays off its shelf: each is bought once
}

void Room_Shopping::flyIntoBasket(const std::string& good) {
    Sprite* copy = dropIcon();
    Bone* basket = babyArmature->bone(assets::kBasketBone);
    if (!copy || !basket) return;
    const Rect box = basket->displayBoundingBox();
    const Vec2 origin = babyArmature->convertToWorldSpace(box.origin);
    const float middleX = origin.x + box.size.width * 0.5f * listScaleX_;
    Sprite* flyer = cloneSprite(copy);
    addChild(flyer);
    flyer->setPosition(copy->position());
    flyer->setScale(copy->scaleX(), copy->scaleY());
    flyer->runAction(Sequence::create(
        {MoveTo::create(0.2, {middleX, origin.y + (box.size.height + 120) * listScaleY_}),
         CallFunc::create([] { GameSoundManager::getInstance()->playEffect(assets::kLandingEffect); }),
         Spawn::create({RotateBy::create(0.5, 720), ScaleTo::create(0.5, 0),
                        MoveTo::create(0.5, {middleX, origin.y + box.size.height * 2 / 3 * listScaleY_})}),
         CallFunc::create([this, good](Node* self) { land(self, good); })}));
}

void Room_Shopping::land(Node* flyer, const std::string& good) {
    if (good == assets::kTeapotNode) openShop();
    flyer->removeFromParent();
    if (const auto place = shop::placeOnList(good); place && babyArmature) {
        if (Bone* bone = babyArmature->bone(assets::kListBasketBones[*place])) bone->setScale(1);
    }
    // Counted at the landing, so that the room leaves after the tenth has
    // landed even when two goods were in the air at once.
    if (++landed_ == kGoodsToBuy) {
        leaveFor(this, HOUSE_ARRANGING, kLeaveDelay);
    }
}

void Room_Shopping::openShop() {
    if (babyArmature) babyArmature->animation().playWithIndex(kHappyMovement);
    StreetMediator::isCanTouchMove = true;
    if (shelves_) shelves_->bgMove();
    if (Node* cover = listChild(assets::kCoverNode)) cover->setVisible(false);
    if (!StreetMediator::_bg) return;
    for (Node* good : StreetMediator::_bg->children()) {
        if (good->name() != assets::kTeapotNode) graySprite1(dynamic_cast<Sprite*>(good));
    }
}
