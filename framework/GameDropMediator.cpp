/*
 * Lets a finger carry an item about as a copy, and holds effects and room-change helpers for the
 * screens that do so. A drag runs from onBegin, which hides the target and makes the copy, through
 * onMove to onEnd, where the item's DragRule picks how it finishes. The drop target and _dropIcon
 * are the state these steps share: a drag is on while both are set, and the two onEndCallBack
 * variants clear them.
 */
#include "framework/GameDropMediator.h"

#include "assets/pictures/names.h"
#include "assets/sounds/names.h"
#include "assets/toolkit/names.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/graphics/Pictures.h"
#include "toolkit/CoverPicture.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/Navigation.h"

using namespace engine;

// One value for all instances, so it carries over from one screen to the next.
int GameDropMediator::_curListType = 0;

namespace {

// The copy as a plain sprite when the rule asks for one; null when the item
// is to be cloned.
Sprite* plainCopy(const Node& item, const DragRule& rule) {
    // A named picture wins over copyWithoutChildren. Neither kind of copy takes over the item's
    // rotation, flips or anchor; only the cloning path does.
    if (!rule.copyPicture.empty()) return Sprite::create(rule.copyPicture);
    const auto* sprite = dynamic_cast<const Sprite*>(&item);
    if (rule.copyWithoutChildren && sprite) return Sprite::createWithTexture(sprite->texture(), sprite->textureRect());
    return nullptr;
}

} // namespace

DragRule GameDropMediator::dragRule(const Node&) const { return {}; }

void GameDropMediator::dressDropIcon(Sprite&, const Node&) {}

void GameDropMediator::decodeNodeVisibleTrue(Node* node) {
    if (node) node->setVisible(true);
}

void GameDropMediator::decodeNodeVisibleFalse(Node* node) {
    if (node) node->setVisible(false);
}

// ---- the drag protocol ------------------------------------------------------

void GameDropMediator::onBegin(Touch* touch) {
    Node* target = getDropTargetNode();
    if (!target) return;
    target->setVisible(false);
    auto* sprite = dynamic_cast<Sprite*>(target);
    addDropIcon(sprite ? sprite->texture() : nullptr, touch->location());
    // Called last, when the copy is already in place.
    onMakeBegin(touch);
}

void GameDropMediator::onMove(Touch* touch) {
    if (!getDropTargetNode() || !_dropIcon) return;
    _dropIcon->setPosition(touch->location());
}

void GameDropMediator::onEnd(Touch*) {
    Node* target = getDropTargetNode();
    if (!target || !_dropIcon) return;
    switch (dragRule(*target).release) {
    case DragRule::Release::AtOnce: onEndCallBack(); return;
    // Nothing is finished here: the item stays hidden and the copy stays where it was let go until
    // onEndCallBack or onEndCallBackManural is called.
    case DragRule::Release::ByRoom: return;
    case DragRule::Release::FlyBack: break;
    }
    // The target stays set and hidden during the 0.3 s flight, and onEndCallBack clears it on
    // arrival. worldPosition() is in window coordinates but the copy moves in this node's space,
    // so the two agree only while this node sits unscaled at the window's bottom-left corner.
    _dropIcon->runAction(Sequence::create({MoveTo::create(0.3, target->worldPosition()),
                                           CallFunc::create([this] { onEndCallBack(); })}));
    GameOther::arrowRemoveFunc();
}

void GameDropMediator::onEndCallBack() {
    removeDropIcon();
    // The rule has to be read before the target is cleared below.
    if (Node* target = getDropTargetNode()) target->setVisible(!dragRule(*target).staysHidden);
    setDropTargetNode(nullptr);
}

// Ends a drag whose item was used: unlike onEndCallBack it does not bring the item back. With
// parentFadesWhenUsed the parent fades out over 0.5 s and is then reset behind the scenes, hidden
// but at opacity 255 with the item visible in it, so showing the parent again is enough to reuse
// both.
void GameDropMediator::onEndCallBackManural() {
    removeDropIcon();
    Node* target = getDropTargetNode();
    if (target && target->parent() && dragRule(*target).parentFadesWhenUsed) {
        // Keeps the item alive until the fade ends, since the drop target is cleared right away.
        Ptr<Node> source(target);
        target->parent()->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create([source](Node* parent) {
                                                          source->setVisible(true);
                                                          parent->setVisible(false);
                                                          parent->setOpacity(255);
                                                          parent->stopAllActions();
                                                      })}));
    }
    setDropTargetNode(nullptr);
}

void GameDropMediator::removeDropIcon() {
    if (_dropIcon) _dropIcon->removeFromParent();
    // With the pointer null, onMove and onEnd ignore whatever the finger still does.
    _dropIcon = nullptr;
}

void GameDropMediator::placeDropIcon(Sprite* copy, Vec2 position) {
    addChild(copy, 1);
    copy->setPosition(position);
    // Replaces the scale the copy came with instead of multiplying it: a clone scaled 0.5 with a
    // window scale of 0.8 is carried at 0.8.
    copy->setScale(GameOther::getWindowSmallScale());
    _dropIcon = copy;
}

void GameDropMediator::addDropIcon(Texture*, Vec2 position) {
    // Comes before the target check, so at most one copy exists and an old one goes even when
    // there is nothing new to pick up.
    removeDropIcon();
    GameSoundManager::getInstance()->playEffect(assets::kPickUpEffect);
    Node* target = getDropTargetNode();
    if (!target) return;
    Sprite* copy = plainCopy(*target, dragRule(*target));
    if (!copy) copy = cloneSprite(target);
    placeDropIcon(copy, position);
    copy->setName(target->name());
    // Runs after placing and naming, so dressing the copy can override its position, scale and
    // name.
    dressDropIcon(*copy, *target);
}

// Copies the given sprite without consulting or setting the drop target. onMove needs a target, so
// the copy follows the finger only if one has been set as well.
void GameDropMediator::addDropIconSprite(Sprite* sprite, Vec2 position) {
    removeDropIcon();
    GameSoundManager::getInstance()->playEffect(assets::kPickUpEffect);
    if (!sprite) return;
    Sprite* copy = plainCopy(*sprite, dragRule(*sprite));
    if (!copy) copy = GameOther::cloneSprite(sprite);
    placeDropIcon(copy, position);
    dressDropIcon(*copy, *sprite);
}

// Copies the node and its direct children, not deeper levels. A node or child that is not a sprite
// becomes an empty sprite that keeps its place in the layout, and a null node gives a plain empty
// sprite.
Sprite* GameDropMediator::cloneSprite(Node* node) {
    auto* source = dynamic_cast<Sprite*>(node);
    Sprite* clone = source ? Sprite::createWithTexture(source->texture(), source->textureRect()) : Sprite::create();
    if (!node) return clone;
    // Visibility is left out for the node itself, though copied for its children: onBegin has
    // already hidden the item, and a faithful clone would be invisible.
    clone->setRotation(node->rotation());
    if (source) {
        clone->setFlippedX(source->flippedX());
        clone->setFlippedY(source->flippedY());
    }
    clone->setAnchorPoint(node->anchorPoint());
    clone->setScale(node->scaleX(), node->scaleY());
    for (Node* child : node->children()) {
        auto* childSprite = dynamic_cast<Sprite*>(child);
        Sprite* copy = childSprite ? Sprite::createWithTexture(childSprite->texture(), childSprite->textureRect())
                                   : Sprite::create();
        copy->setName(child->name());
        copy->setRotation(child->rotation());
        copy->setPosition(child->position());
        copy->setScale(child->scale());
        copy->setAnchorPoint(child->anchorPoint());
        copy->setVisible(child->isVisible());
        if (childSprite) copy->setFlippedX(childSprite->flippedX());
        // Children are listed in drawing order and the copies all have z-order 0, so order of
        // arrival keeps them stacked the same way.
        clone->addChild(copy);
    }
    return clone;
}

void GameDropMediator::onMakeBegin(Touch*) {}

// ---- shared effects ---------------------------------------------------------

void GameDropMediator::setNodeShake(Node* node) {
    if (!node) return;
    // One round takes 0.4 s: 5% wider, back, 5% taller, back. ScaleTo sets absolute scales, so a
    // node whose resting scale is not 1 ends up at 1.
    Action* wobble = RepeatForever::create(Sequence::create({ScaleTo::create(0.1, 1.05f, 1), ScaleTo::create(0.1, 1, 1),
                                                             ScaleTo::create(0.1, 1, 1.05f), ScaleTo::create(0.1, 1, 1)}));
    // The tag lets the endless wobble be stopped without touching the node's other actions.
    wobble->setTag(kShakeActionTag);
    node->runAction(wobble);
}

// ---- menu bar ---------------------------------------------------------------

void GameDropMediator::createMenuLayer(bool hideToggle) {
    _menuLayer = MenuLayer::create();
    if (!_menuLayer) return;
    addChild(_menuLayer);
    _menuLayer->menuButton(nullptr, false, hideToggle);
}

void GameDropMediator::setMenuLayerTouch(Touch* touch) {
    if (_menuLayer) _menuLayer->menuButton(touch, true, false);
}

Node* GameDropMediator::seekNodeByName(Node* root, const std::string& name) { return GameOther::seekNodeByName(root, name); }

// ---- loading ----------------------------------------------------------------

void GameDropMediator::leaveFor(Node* node, HouseIndex index, double after) {
    if (!node) return;
    // Announced before the wait starts, and again by setLoading when it ends, so prepareRoom is
    // called twice for one departure. The wait is an action on the node: if the node is cleaned up
    // first, the change of room never happens.
    if (Navigation* navigation = Navigation::installed()) navigation->prepareRoom(index);
    node->runAction(Sequence::create({Delay::create(after), CallFunc::create([node, index] { setLoading(node, index); })}));
}

void GameDropMediator::setLoading(Node* node, HouseIndex index) {
    if (!node) return;
    if (Navigation* navigation = Navigation::installed()) navigation->prepareRoom(index);
    Sprite* picture = createCoverPicture(assets::kLoadingPicture);
    // Shown on the way into every room: kept for the run, never read twice.
    if (picture->texture()) Pictures::shared().keep({assets::kLoadingPicture});
    node->addChild(picture);
    // The 0.2 s give the loading picture time to appear before toRoom is called. The action
    // belongs to the picture, so removing that with cleanup cancels the change.
    picture->runAction(Sequence::create(
        {Delay::create(0.2), CallFunc::create([index] {
             if (Navigation* navigation = Navigation::installed()) navigation->toRoom(index);
         })}));
}

void GameDropMediator::yanhuaParticleEffect(Node* node, Vec2 position) {
    if (!node) return;
    // Without the particle effect the sound still plays.
    if (ParticleSystem* stars = ParticleSystem::create(assets::kStarBurst)) {
        stars->setAutoRemoveOnFinish(true);
        node->addChild(stars, 100);
        stars->setPosition(position);
    }
    GameSoundManager::getInstance()->playEffect(assets::kStarBurstEffect);
}
