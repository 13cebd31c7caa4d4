/*
 * Assembles the pictures of one list entry around a main picture, which is found again later by
 * its tag. Drawing order is fixed by the z values: top and bottom pictures at 1, an ordinary badge
 * at 2, the main picture at 3, the reward badge at 4 and the tick at 100.
 */
#include "framework/ListIconMediator.h"

#include "assets/toolkit/names.h"
#include "framework/GameData.h"

using namespace engine;

void ListIconMediator::onBeginTouch(Touch*) {}
void ListIconMediator::onMoveTouch(Touch*) {}
void ListIconMediator::onEndTouch(Touch*) {}
void ListIconMediator::onClick() {}

Sprite* ListIconMediator::picture() const { return dynamic_cast<Sprite*>(childByTag(kPictureTag)); }

void ListIconMediator::addFileName(Sprite* picture, const std::string& badge, const std::string& top,
                                   const std::string& bottom) {
    if (!picture) return;
    addChild(picture, 3, kPictureTag);
    setAnchorPoint({0.5f, 0.5f});
    const Size p = picture->contentSize();
    // A 200 by 100 picture gives an entry of 180 by 150. The list takes its cell length from this
    // size.
    setContentSize({p.width * 0.5f + 80, p.height + 50});
    picture->setPosition(0, 0);
    const Size icon = contentSize();
    if (!badge.empty()) {
        Sprite* b = Sprite::create(badge);
        b->setAnchorPoint({0.5f, 0.5f});
        if (badge == assets::kRewardBadge) {
            addChild(b, 4, kRewardBadgeTag);
            b->setPosition(picture->position());
        } else {
            addChild(b, 2);
            b->setPosition(icon.width * 0.5f, icon.height * 0.5f);
        }
        // The shared list holds its own reference, so a badge outlives its entry until it is taken
        // out there.
        GameData::getInstance()->listBadges.emplace_back(b);
    }
    if (!top.empty()) {
        Sprite* t = Sprite::create(top);
        t->setAnchorPoint({0.5f, 1});
        t->setPosition(icon.width * 0.5f, icon.height);
        addChild(t, 1);
    }
    if (!bottom.empty()) {
        Sprite* b = Sprite::create(bottom);
        b->setAnchorPoint({0.5f, 0.5f});
        b->setPosition(0, -p.height * 0.5f);
        addChild(b, 1);
    }
}

void ListIconMediator::addClickIcon() {
    Sprite* tick = Sprite::create(assets::kTick);
    tick->setAnchorPoint({1, 0});
    tick->setPosition(contentSize().width, 0);
    addChild(tick, 100, kTickTag);
}

void ListIconMediator::noClickIcon() {
    // Removes one tick per call, and does nothing when there is none.
    if (Node* tick = childByTag(kTickTag)) tick->removeFromParent();
}
