/*
 * Builds the street from a background and a layout of houses, starts its endless small animations,
 * and turns a touch on a house into a zoom and a room change, or into a dialog at house 4. init
 * sets houses_ and its start scale before anything else uses them; without that layout the
 * animations, touches and zoom do nothing. touchEnabled_ is the gate for touches: a hit on a house
 * closes it, and it opens again only when a dialog could not be shown.
 */
#include "shell/SelectScene.h"

#include <array>

#include "assets/selection/names.h"
#include "assets/sounds/names.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/TextureCache.h"
#include "framework/GameDropMediator.h"
#include "framework/Room_Alert.h"
#include "shell/StartScene.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

// A null parent gives null, so lookups can be chained and just the last result needs a check.
Node* child(Node* parent, const char* name) { return parent ? parent->childByName(name) : nullptr; }
// A node of house `n` (1 to 4), a child of the house's group.
Node* house(Node* houses, int n, const char* name) {
    // Houses count from 1 and the array from 0: house 4 is entry 3.
    return child(child(houses, assets::kHouseNodes[static_cast<std::size_t>(n - 1)]), name);
}

} // namespace

Scene* SelectScene::createScene() {
    return sceneWith(create());
}

SelectScene* SelectScene::create() { return initialised(new SelectScene()); }

// The order of the tests is the order of importance, and the first unmet condition wins: with
// enough food but neither isAllClean nor isInArray set, the answer is 3, not 4. Dialog 0 comes
// last, so it needs the other three flags set. Callers treat a negative result as "open the room".
int SelectScene::houseFourDialog() {
    if (!StartScene::isFoodEnough) return 2;
    if (!StartScene::isAllClean) return 3;
    if (!StartScene::isInArray) return 4;
    if (!StartScene::isNoFoodAlert) return 0;
    return -1;
}

bool SelectScene::init() {
    setClassName("SelectScene");
    GameSoundManager::getInstance()->playBgSound(assets::kSelectionMusic);
    touchEnabled_ = true;
    if (Node* bg = GameReaderManager::getNodeReaderFile(assets::kSelectionBackground, "center", 1)) addChild(bg);
    houses_ = GameReaderManager::getNodeReaderFile(assets::kSelectionLayout, "bottom", 4);
    if (houses_) {
        addChild(houses_);
        // Taken before any zoom: bgMove computes its target from these, not from the scale at that
        // moment.
        startScaleX_ = houses_->scaleX();
        startScaleY_ = houses_->scaleY();
    }
    initAnimation();
    // The cover is settled once, as the street is built; a touch on house 4 asks houseFourDialog
    // again.
    if (houseFourDialog() < 0) {
        if (Node* cover = child(house(houses_, 4, assets::kPartyHouseNode), assets::kPartyHouseCoverNode)) {
            cover->setVisible(false);
        }
    } else {
        // House four answers with a dialog at once: its page is read ahead,
        // so that the touch's frame only builds the box.
        TextureCache::shared().preload(Pictures::shared().pagesOfAtlas("dialog"));
    }
    ADManager::hideBanner();
    runAction(Sequence::create({Delay::create(0.5), CallFunc::create([] { ADManager::showCBInterstial(); })}));
    return true;
}

// The run 3, 4, 5 is spelled out three times, so the kettle makes 14 steps out of 8 pictures and
// the flower pot 12 out of 6. A null node, or one of another name, gets an animation without
// frames.
Action* SelectScene::createAnimation(Node* node) {
    std::vector<std::string> frames;
    auto numbered = [&frames](assets::Frames sequence, std::initializer_list<int> numbers) {
        for (int n : numbers) frames.push_back(Animate::numberedPictures(sequence.pattern, n, n).front());
    };
    if (node && node->name() == assets::kKettleNode) {
        numbered(assets::kKettleFrames, {1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 6, 7, 8});
    } else if (node && node->name() == assets::kFlowerPotNode) {
        numbered(assets::kFlowerPotFrames, {1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 6});
    }
    return Animate::create(std::move(frames), 0.2);
}

void SelectScene::initAnimation() {
    if (!houses_) return;
    // What the street shows only later is loaded now, so that no frame of it
    // has to read a file: the frames of the kettle and the flower pot, and
    // the poppers' settings and pieces. The street comes between every two
    // rooms, so its pictures (its atlas page, with the sky's) stay for the
    // run: going back to it reads nothing again.
    for (const assets::Frames& frames : {assets::kKettleFrames, assets::kFlowerPotFrames, assets::kPopperPieces}) {
        Pictures::shared().keep(numberedPictureNames(frames.pattern, 1, frames.count));
    }
    Pictures::shared().keep({assets::kSelectionSky});
    ParticleSystem::preload(GameOther::getPlatformPlist(assets::kPoppers));
    for (const char* name : {assets::kKettleNode, assets::kFlowerPotNode}) {
        if (Node* n = child(houses_, name)) {
            n->setVisible(true);
            n->runAction(RepeatForever::create(createAnimation(n)));
        }
    }

    // The water hangs on houses_, so it zooms with the street, and fountain_ remembers it for
    // removeFountain. Both offsets come from the sprinkler's width: 40 wide gives -20 + 5 = -15
    // across and -10 down.
    if (Node* spot = house(houses_, 2, assets::kSprinklerNode)) {
        if (ParticleSystem* water = ParticleSystem::create(GameOther::getPlatformPlist(assets::kFountain))) {
            houses_->addChild(water);
            water->setScale(0.3f);
            const float width = spot->contentSize().width;
            water->setPosition(spot->position().x - width * 0.5f + 5, spot->position().y - width * 0.25f);
            fountain_ = water;
        }
    }

    Node* wand = house(houses_, 2, assets::kWandNode);
    Node* shovel = house(houses_, 2, assets::kShovelNode);
    // One round lasts 5.5 s. The wand waits 2 s, swings three times in 1.2 s and straightens in
    // 0.2 s; then the shovel digs three strokes of 0.4 + 0.2 + 0.1 = 0.7 s, 2.1 s in all. The
    // wand's last delay is that same 2.1 s, so a change to the strokes needs one there too, or the
    // two drift apart. Each stroke turns by 30 and back by 30, so the shovel's angle does not
    // creep.
    if (wand && shovel) {
        Ptr<Node> soil[3] = {house(houses_, 2, assets::kSoilNodes[0]), house(houses_, 2, assets::kSoilNodes[1]),
                             house(houses_, 2, assets::kSoilNodes[2])};
        Ptr<Node> shovelRef(shovel);
        auto* dig = CallFunc::create([shovelRef, soil] {
            auto* once = Sequence::create({RotateBy::create(0.4, 30), CallFunc::create([soil] {
                                               songtuShow(soil[0].get(), soil[1].get(), soil[2].get());
                                           }),
                                           RotateBy::create(0.2, -30), Delay::create(0.1)});
            shovelRef->runAction(Repeat::create(once, 3));
        });
        auto* swing = Sequence::create({RotateTo::create(0.2, 30), RotateTo::create(0.2, -30)});
        wand->runAction(RepeatForever::create(Sequence::create(
            {Delay::create(2), Repeat::create(swing, 3), RotateTo::create(0.2, 0), dig, Delay::create(2.1)})));
    }

    if (Node* first = house(houses_, 3, assets::kShopItemNodes[0])) {
        // The base scale is read once, before the first pulse, and serves whichever item is
        // picked. Reading it at each pulse would shrink the items bit by bit, because a pulse ends
        // at s - 0.05. The 1.2 s delay covers the three beats of 0.4 s.
        const float s = first->scale();
        runAction(RepeatForever::create(Sequence::create(
            {Delay::create(1), CallFunc::create([this, s] { pulseShopItem(s); }), Delay::create(1.2)})));
    }

    // The burst stands before the delay, so the first comes as the street starts and the next 5 s
    // later.
    runAction(RepeatForever::create(
        Sequence::create({CallFunc::create([this] { popperBurst(); }), Delay::create(5)})));
}

void SelectScene::pulseShopItem(float s) {
    const int pick = Random::shared().between(0, static_cast<int>(assets::kShopItemNodes.size()) - 1);
    Node* item = house(houses_, 3, assets::kShopItemNodes[static_cast<std::size_t>(pick)]);
    if (!item) return;
    auto* pulse = Sequence::create({ScaleTo::create(0.2, s + 0.05f), ScaleTo::create(0.2, s - 0.05f)});
    item->runAction(Repeat::create(pulse, 3));
}

void SelectScene::popperBurst() {
    Node* party = house(houses_, 4, assets::kPartyHouseNode);
    Node* place = child(party, assets::kPartyHouseGlowNode);
    if (!party || !place) return;
    ParticleSystem* poppers = ParticleSystem::create(GameOther::getPlatformPlist(assets::kPoppers));
    if (!poppers) return;
    // The position is worked out in the space of houses_, the parent of the clipping node that
    // will hold the poppers.
    poppers->setPosition(houses_->convertToNodeSpace(place->worldPosition()));
    // Half the size set by the particle file, and turned about: a scale of 1 becomes -0.5.
    poppers->setScale(-0.5f * poppers->scale());
    const Rect box = party->boundingBox();
    const Size s = place->contentSize();
    const Vec2 a = place->anchorPoint();
    auto* clip = ClippingRectNode::create(
        Rect{box.origin.x / houses_->scaleX(), box.origin.y / houses_->scaleY(), s.width * (1 - a.x), s.height * (1 - a.y)});
    houses_->addChild(clip, 100);
    clip->addChild(poppers);
    // n starts at 0 but the pictures at 1, so n + 1 runs from 1 to the count. The range asked for
    // holds one picture, which front() takes.
    const int n = Random::shared().between(0, assets::kPopperPieces.count - 1);
    poppers->setPicture(Animate::numberedPictures(assets::kPopperPieces.pattern, n + 1, n + 1).front());
    // A finished burst removes itself, and its emptied clipping node follows,
    // so bursts never pile up however long the street is shown.
    poppers->setAutoRemoveOnFinish(true);
    clip->schedule("sweep", [clip](float) {
        if (clip->children().empty()) clip->removeFromParent();
    }, 1.0);
}

// Passes visibility from one soil node to the next and leaves all three hidden. The whole pass
// runs as an action of soil1, even once soil1 is hidden, and takes 0.2 + 3 x 0.08 = 0.44 s. The
// shovel's strokes start a pass every 0.7 s, so one is over before the next touches the same
// nodes.
void SelectScene::songtuShow(Node* soil1, Node* soil2, Node* soil3) {
    if (!soil1 || !soil2 || !soil3) return;
    Ptr<Node> s2(soil2), s3(soil3);
    soil1->runAction(Sequence::create({Delay::create(0.2), Show::create(), Delay::create(0.08), CallFunc::create([s2](Node* s1) {
                                           s1->setVisible(false);
                                           s2->setVisible(true);
                                       }),
                                       Delay::create(0.08), CallFunc::create([s2, s3] {
                                           s2->setVisible(false);
                                           s3->setVisible(true);
                                       }),
                                       Delay::create(0.08), CallFunc::create([s3] { s3->setVisible(false); })}));
}

void SelectScene::bgMove(float amount, float dx, float dy) {
    if (!houses_) return;
    houses_->runAction(Spawn::create({ScaleTo::create(1, startScaleX_ * (1 + amount), startScaleY_ * (1 + amount)),
                                      MoveBy::create(1, {amount * dx, amount * dy})}));
}

void SelectScene::removeFountain() {
    if (fountain_) fountain_->removeFromParent();
    // Cleared so that a later call finds nothing to remove.
    fountain_ = nullptr;
}

// The fountain belongs to house 2, so it stays just for the zoom into that house. The 1 passed to
// leaveFor matches the 1 s that bgMove takes; change them together.
void SelectScene::openHouse(HouseIndex index, float dx, float dy, bool keepFountain) {
    if (!keepFountain) removeFountain();
    bgMove(0.5f, dx, dy);
    GameDropMediator::leaveFor(this, index, 1); // ready by the zoom's end
}

// The houses are tested in the order 4, 1, 2, 3 and the first hit wins. Each hit closes the gate
// before it acts, so a second touch cannot start another zoom on top of the first. A touch that
// hits no house leaves the gate open.
bool SelectScene::onTouchBegan(Touch* touch) {
    if (!touchEnabled_ || !houses_) return true;
    const Vec2 at = touch->location();
    const float w = houses_->contentSize().width, h = houses_->contentSize().height;
    const float sx = houses_->scaleX(), sy = houses_->scaleY(), big = GameOther::getWindowBigScale();
    if (GameOther::getIsClickNode(house(houses_, 4, assets::kPartyHouseNode), at)) {
        touchEnabled_ = false;
        const int dialog = houseFourDialog();
        if (dialog >= 0) {
            openRoom_Alert(dialog);
        } else {
            openHouse(HOUSE_PARTY, 0, -h * sy * 0.25f, false);
        }
    } else if (GameOther::getIsClickNode(house(houses_, 1, assets::kKitchenHouseNode), at)) {
        touchEnabled_ = false;
        // These are full offsets, which openHouse halves through bgMove's amount of 0.5: a street
        // 1000 wide at scale 1 gives dx 500 and moves 250 to the right, bringing house 1 inwards.
        // House 3 uses the opposite sign.
        openHouse(HOUSE_COOKING, w * sx * 0.5f, h * big * 0.5f, false);
    } else if (GameOther::getIsClickNode(house(houses_, 2, assets::kYardHouseNode), at)) {
        touchEnabled_ = false;
        openHouse(HOUSE_CLEARING, 0, h * big * 0.5f, true);
    } else if (GameOther::getIsClickNode(house(houses_, 3, assets::kShopHouseNode), at)) {
        touchEnabled_ = false;
        openHouse(HOUSE_SHOPPING, -w * sx * 0.5f, h * big * 0.5f, false);
    }
    return true;
}

void SelectScene::openRoom_Alert(int index) {
    // No dialog to answer (it could not be built): the houses answer again.
    if (!Room_Alert::openOver(this, index, layerColor)) touchEnabled_ = true;
}

// Does not look at touchEnabled_, so the back key is answered during a zoom as well.
void SelectScene::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}
