#include "framework/GameDropMediator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "assets/AssetNames.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Stage.h"
#include "shell/CoverPicture.h"
#include "shell/GameScene.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

int GameDropMediator::_curListType = 0;

namespace {

const char* const kPickUpSound = "naqiwupin.mp3";

template <std::size_t N>
bool isOneOf(const std::string& name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Sources that stay hidden after their drag ends.
constexpr std::array<std::string_view, 4> kStayHidden = {"guojiangban_quzi_cooking", "guojiangban_cooking", "chabei",
                                                         "dannaiyouchan_cooking"};
// Sources whose container fades out once they are used, showing them again.
constexpr std::array<std::string_view, 8> kContainerFades = {
    "jidan2_cooking", "jidan1_cooking", "huangyou3_cooking", "pingguo_cooking",
    "putao_cooking",  "chengzi_cooking", "chaye_zhuqian_cooking", "chayebei_cooking"};
// Sources whose copy stays where it was released; the room ends the drag.
constexpr std::array<std::string_view, 3> kRoomEndsDrag = {"shuzi_1year", "zhijiadaobutton_1year", "shuzi_3year"};
// The jam children of the cookie jam spatula, by jam choice.
constexpr std::array<std::string_view, 3> kJams = {"juzijiang_guojiangban_cooking", "putaojiang_guojiangban_cooking",
                                                   "caomeijiang_guojiangban_cooking"};

// For furniture names the copy is the furniture's own picture: the part of
// the name from one character after `marker` on, plus ".png".
std::string pictureAfter(const std::string& name, std::size_t markerAt) { return name.substr(markerAt + 1) + ".png"; }

} // namespace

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
    onMakeBegin(touch);
}

void GameDropMediator::onMove(Touch* touch) {
    if (!getDropTargetNode() || !_dropIcon) return;
    _dropIcon->setPosition(touch->location());
}

void GameDropMediator::onEnd(Touch*) {
    Node* target = getDropTargetNode();
    if (!target || !_dropIcon) return;
    const std::string& name = target->name();
    if (name == "PaperTowels") {
        onEndCallBack();
        return;
    }
    if (isOneOf(name, kRoomEndsDrag)) return;
    _dropIcon->runAction(Sequence::create({MoveTo::create(0.3, target->worldPosition()),
                                           CallFunc::create([this] { onEndCallBack(); })}));
    GameOther::arrowRemoveFunc();
}

void GameDropMediator::onEndCallBack() {
    removeDropIcon();
    if (Node* target = getDropTargetNode()) target->setVisible(!isOneOf(target->name(), kStayHidden));
    setDropTargetNode(nullptr);
}

void GameDropMediator::onEndCallBackManural() {
    removeDropIcon();
    Node* target = getDropTargetNode();
    if (target && isOneOf(target->name(), kContainerFades) && target->parent()) {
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
    _dropIcon = nullptr;
}

void GameDropMediator::placeDropIcon(Sprite* copy, Vec2 position) {
    addChild(copy, 1);
    copy->setPosition(position);
    copy->setScale(GameOther::getWindowSmallScale());
    _dropIcon = copy;
}

void GameDropMediator::addDropIcon(Texture*, Vec2 position) {
    removeDropIcon();
    GameSoundManager::getInstance()->playEffect(kPickUpSound);
    Node* target = getDropTargetNode();
    if (!target) return;
    const std::string name = target->name();
    Sprite* copy = nullptr;
    if (const auto yizi = name.find("_yizi"); yizi != std::string::npos) {
        copy = cloneSprite(Sprite::create(pictureAfter(name, yizi)));
    } else if (name.find("zhuozi") != std::string::npos) {
        const auto zhuozi = name.find("_zhuozi");
        copy = cloneSprite(Sprite::create(zhuozi == std::string::npos ? name + ".png" : pictureAfter(name, zhuozi)));
    } else {
        copy = cloneSprite(target);
    }
    placeDropIcon(copy, position);
    copy->setName(name);
    if (name == "jiaobanqi1_cooking") copy->setRotation(0);
    if (name == "guojiangban_quzi_cooking") {
        const int jam = currentJamChoice();
        for (Node* child : copy->children()) child->setVisible(false);
        if (jam >= 0 && jam < static_cast<int>(kJams.size())) {
            if (Node* shown = copy->childByName(kJams[static_cast<std::size_t>(jam)])) shown->setVisible(true);
        }
    }
}

void GameDropMediator::addDropIconSprite(Sprite* sprite, Vec2 position) {
    removeDropIcon();
    GameSoundManager::getInstance()->playEffect(kPickUpSound);
    if (!sprite) return;
    Sprite* copy = sprite->name().find("pisa") != std::string::npos
                       ? Sprite::createWithTexture(sprite->texture(), sprite->textureRect())
                       : GameOther::cloneSprite(sprite);
    placeDropIcon(copy, position);
}

Sprite* GameDropMediator::cloneSprite(Node* node) {
    auto* source = dynamic_cast<Sprite*>(node);
    Sprite* clone = source ? Sprite::createWithTexture(source->texture(), source->textureRect()) : Sprite::create();
    if (!node) return clone;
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
        clone->addChild(copy);
    }
    return clone;
}

void GameDropMediator::onMakeBegin(Touch*) {
    // The knife starts the cake's paint-reveal; the kitchen wires that surface.
}

// ---- shared effects ---------------------------------------------------------

void GameDropMediator::setNodeShake(Node* node) {
    if (!node) return;
    Action* wobble = RepeatForever::create(Sequence::create({ScaleTo::create(0.1, 1.05f, 1), ScaleTo::create(0.1, 1, 1),
                                                             ScaleTo::create(0.1, 1, 1.05f), ScaleTo::create(0.1, 1, 1)}));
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

void GameDropMediator::setLoading(Node* node, HouseIndex index) {
    if (!node) return;
    Sprite* picture = createCoverPicture(assets::kLoadingPicture);
    node->addChild(picture);
    picture->runAction(Sequence::create(
        {Delay::create(0.2), CallFunc::create([index] { Stage::shared().replaceScene(GameScene::createScene(index)); })}));
}

void GameDropMediator::yanhuaParticleEffect(Node* node, Vec2 position) {
    if (!node) return;
    if (ParticleSystem* stars = ParticleSystem::create(assets::kStarBurst)) {
        stars->setAutoRemoveOnFinish(true);
        node->addChild(stars, 100);
        stars->setPosition(position);
    }
    GameSoundManager::getInstance()->playEffect(assets::kStarBurstEffect);
}
