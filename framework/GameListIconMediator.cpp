/*
 * Makes list entries and relays what the list reports about them to a room. Each handler asks
 * owner() first, and the event is dropped without a room that is running and implements
 * ListIconOwner. An entry starts with no room, so setparentNode must be called before anything is
 * passed on.
 */
#include "framework/GameListIconMediator.h"

#include <array>
#include <string_view>

#include "assets/arranging/names.h"

using namespace engine;

namespace {

constexpr int kOverlayTag = 99;
// Strip pictures drawn upright that look better leaning in the strip.
constexpr std::array<std::string_view, 3> kLeaning = {assets::kPartyForkStrip, assets::kPartyKnifeStrip,
                                                      assets::kPartySpoonStrip};

} // namespace

GameListIconMediator* GameListIconMediator::create() { return autoreleased(new GameListIconMediator()); }

GameListIconMediator* GameListIconMediator::initSprite(int num, const std::string& picture, const std::string& badge,
                                                       const std::string& overlay) {
    GameListIconMediator* icon = create();
    Sprite* sprite = Sprite::create(picture);
    sprite->setName(picture);
    for (std::string_view leaning : kLeaning) {
        if (picture == leaning) sprite->setRotation(30);
    }
    icon->addFileName(sprite, badge, "", "");
    icon->setnum(num);
    if (!overlay.empty()) {
        Sprite* over = Sprite::create(overlay);
        over->setName(overlay);
        // Children are placed from the lower left corner of the sprite, so half its size is the
        // centre: (50, 30) on a 100 by 60 picture.
        const Size s = sprite->contentSize();
        over->setPosition(s.width * 0.5f, s.height * 0.5f);
        sprite->addChild(over, 0, kOverlayTag);
    }
    return icon;
}

ListIconOwner* GameListIconMediator::owner() const {
    // Checked anew for each event, so a room that leaves the stage hears nothing more.
    if (!parentNode_ || !parentNode_->isRunning()) return nullptr;
    return dynamic_cast<ListIconOwner*>(parentNode_);
}

void GameListIconMediator::onBeginTouch(Touch* touch) {
    Sprite* p = picture();
    if (ListIconOwner* o = owner(); o && p) o->onBeginTouch(p, touch);
}

void GameListIconMediator::onMoveTouch(Touch* touch) {
    // Unlike the begin and click handlers, this one and onEndTouch also pass on a null picture, so
    // the owner must be ready for it.
    if (ListIconOwner* o = owner()) o->onMoveTouch(touch, picture(), num_);
}

void GameListIconMediator::onEndTouch(Touch* touch) {
    if (ListIconOwner* o = owner()) o->onEndTouch(touch, picture(), num_);
}

void GameListIconMediator::onClick() {
    Sprite* p = picture();
    if (ListIconOwner* o = owner(); o && p) o->onListClick(p, num_);
}
