/*
 * Moves one node, `_bg`, sideways in three ways: by drag, by glide and by an endless pan. A touch
 * decides which of them is at work: its start stops the pan and zeroes the speed, each move drags
 * the shelves and records its step as the speed, and its end hands a fast last step to BGRun. The
 * glide then schedules itself frame by frame until the speed is spent or a bound is near. Drag and
 * glide share the bounds `leftmost()` and `kRightmost`.
 */
#include "rooms/shopping/StreetMediator.h"

#include <cstdlib>

#include "assets/shopping/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "toolkit/GameReaderManager.h"

using namespace engine;

Node* StreetMediator::_bg = nullptr;
bool StreetMediator::isCanTouchMove = false;

namespace {

constexpr int kShelvesTouchPriority = 1; // after every scene-ordered listener
constexpr double kPanSeconds = 30;       // each way
constexpr int kGlideFrom = 10;           // a last move faster than this glides on

float shelvesWidth() { return StreetMediator::_bg ? StreetMediator::_bg->contentSize().width : 0; }

} // namespace

// Shelves 2000 wide give 24, so x runs from 24 to 958. Without shelves the width counts as 0, and
// the movers return before using the result.
float StreetMediator::leftmost() { return 1024 - shelvesWidth() / 2; }

StreetMediator* StreetMediator::create() { return initialised(new StreetMediator()); }

// The parent test leaves `_bg` alone when a newer layer has already pointed it at its own shelves.
StreetMediator::~StreetMediator() {
    // The class-level reference must not outlive the shelves it names.
    if (readerUIBgNode_ && _bg && _bg->parent() == readerUIBgNode_) _bg = nullptr;
}

bool StreetMediator::init() {
    setClassName("StreetMediator");
    setFixedTouchPriority(kShelvesTouchPriority);
    isCanTouchMove = false;
    _bg = nullptr;
    Node* layout = GameReaderManager::getNodeReaderFile(assets::kShopShelvesLayout, "center", 4);
    if (!layout) return true; // the loader has named the file; the shop opens without shelves
    setReaderUIBgNode(layout);
    addChild(layout);
    _bg = GameReaderManager::getNodeFromParent(layout, assets::kShelvesNode);
    return true;
}

void StreetMediator::BagGroundMove(float dx) {
    if (!_bg) return;
    float x = _bg->position().x + dx;
    if (x >= kRightmost) {
        x = kRightmost;
    } else if (x <= leftmost()) {
        x = leftmost();
    }
    _bg->setPosition(x, _bg->position().y);
}

void StreetMediator::BGRun(float) {
    // The speed drops before the step is taken: a last move of 12 glides 11, 10, and so on to 1,
    // 66 points in all if no bound is near.
    if (scrollSpeed_ > 0) {
        --scrollSpeed_;
    } else if (scrollSpeed_ < 0) {
        ++scrollSpeed_;
    }
    if (scrollSpeed_ == 0 || !_bg) {
        unschedule(&StreetMediator::BGRun);
        return;
    }
    const float next = _bg->position().x + static_cast<float>(scrollSpeed_);
    if (next >= kRightmost || next <= leftmost()) {
        scrollSpeed_ = 0; // stops one step short of the bound; the next call ends the glide
        return;
    }
    _bg->setPosition(next, _bg->position().y);
    // The first call comes straight from onTouchEnded, so the glide joins the frame schedule here,
    // once.
    if (!isScheduled(&StreetMediator::BGRun)) schedule(&StreetMediator::BGRun);
}

void StreetMediator::bgMove() {
    if (!_bg) return;
    // Negative for shelves wider than 1024: a width of 2000 gives -976, so the pan goes left first
    // and then back by the same amount.
    const float travel = 1024 - shelvesWidth();
    _bg->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kPanSeconds, {travel, 0}), MoveBy::create(kPanSeconds, {-travel, 0})})));
}

void StreetMediator::touchEnd() {
    if (getClickTargetNode()) setClickTargetNode(nullptr);
}

bool StreetMediator::onTouchBegan(Touch* touch) {
    touchBegin_ = touch->location();
    if (_bg && _bg->numberOfRunningActions() > 0) _bg->stopAllActions();
    scrollSpeed_ = 0;
    return true;
}

void StreetMediator::onTouchMoved(Touch* touch) {
    if (!isCanTouchMove) return;
    const float dx = touch->location().x - touch->previousLocation().x;
    // Only the last move counts, cut to whole points: a fast swipe that ends slowly leaves a small
    // speed and no glide.
    scrollSpeed_ = static_cast<int>(dx);
    BagGroundMove(dx);
}

void StreetMediator::onTouchEnded(Touch* touch) {
    if (std::abs(scrollSpeed_) > kGlideFrom) BGRun(0);
    touchEnd();
    onEnd(touch);
}

// Unlike an ended touch, a cancelled one starts no glide.
void StreetMediator::onTouchCancelled(Touch* touch) {
    touchEnd();
    onEnd(touch);
}
