// Decorating: placing the categories on their spots, opening a group's rack
// with a tap, and dropping a variant on a decoration to replace it.

#include <cmath>

#include <algorithm>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "framework/ListIconMediator.h"
#include "framework/ListMediator.h"
#include "assets/arranging/names.h"
#include "assets/sounds/names.h"
#include "rooms/arranging/Room_Arranging.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

constexpr int kCategories = 11;
constexpr float kRoomDrop = 123; // how far the room settles once the bar has gone (design points)
constexpr int kPlaceHintTag = 1202; // the pulse of a free place while its category is carried
constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kGlow{255, 214, 77}; // the house yellow over a pale outline

int widthOf(Sprite* picture) { return static_cast<int>(picture->contentSize().width); }

void showWithChildren(Node* node) {
    if (!node) return;
    node->setVisible(true);
    for (Node* child : node->children()) child->setVisible(true);
}

// Where a node comes in the drawing order: its place among its siblings,
// and theirs among theirs, from the root down; a later place is drawn over.
std::vector<std::size_t> drawingPlace(Node* node) {
    std::vector<std::size_t> place;
    for (; node && node->parent(); node = node->parent()) {
        const auto& siblings = node->parent()->children();
        place.insert(place.begin(), static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), node) -
                                                             siblings.begin()));
    }
    return place;
}

} // namespace

bool Room_Arranging::buzhifangjianTouchBegan(Touch* touch) {
    const Vec2 at = touch->location();
    if (_guideActive) {
        Node* cup = guideCup();
        if (!GameOther::getIsClickNode(cup, at)) {
            if (_rackClosed) pointAtGuideCup(); // swallowed until the guided step is done; the hand shows where
            return true;
        }
        if (!_rackClosed) return false;
        GameOther::removeClickHandFunc(this);
        _rackClosed = false;
        initListContent(5, nullptr);
        jiaziMoveIn();
        return true;
    }
    if (_rack && GameOther::getIsClickNode(_rack->childByName(assets::kPartyRackCloseNode), at)) {
        jiaziMoveOut();
        return true;
    }
    // The decoration drawn in front where the finger is opens its group's list.
    const DecorationGroup* touched = nullptr;
    std::vector<std::size_t> frontmost;
    for (const DecorationGroup& group : decorationGroups()) {
        Node* node = groupNode(group);
        if (!node || node->children().empty() || node->children().front()->isVisible()) continue;
        for (Node* child : node->children()) {
            for (Node* part : group.nested ? child->children() : std::vector<Node*>{child}) {
                if (!GameOther::isDrawnAt(part, at)) continue;
                std::vector<std::size_t> order = drawingPlace(part);
                if (!touched || order > frontmost) {
                    touched = &group;
                    frontmost = std::move(order);
                }
            }
        }
    }
    if (touched) {
        _rackClosed = false;
        initListContent(touched->listType, nullptr);
        jiaziMoveIn();
    }
    return true;
}

// ---- dragging from a list ------------------------------------------------------

void Room_Arranging::onBeginTouch(Sprite* picture, Touch* touch) {
    // A copy still gliding back belongs to another entry: taking a new one
    // now would leave that entry hidden for good.
    if (isBadged(picture) || _dragDisabled || dropIcon()) return;
    picture->setVisible(false);
    addDropIconSprite(picture, touch->location());
    if (const DecorationGroup* category = groupOfStripPicture(picture->name())) showFreePlaces(*category, true);
}

void Room_Arranging::showFreePlaces(const DecorationGroup& category, bool on) {
    // Among the pale outlines of every place, the carried category's own
    // glow yellow and breathe, so a child sees where it goes.
    Node* group = groupNode(category);
    if (!group) return;
    for (int tag : category.spots) {
        Node* spot = group->childByTag(tag);
        if (!spot) continue;
        spot->stopActionByTag(kPlaceHintTag);
        spot->setScale(1);
        spot->setColor(kWhite);
        if (!on || !spot->isVisible()) continue;
        Action* pulse = RepeatForever::create(Sequence::create({Spawn::create({ScaleTo::create(0.4, 1.08f), TintTo::create(0.4, kGlow)}),
                                                                Spawn::create({ScaleTo::create(0.4, 1), TintTo::create(0.4, kWhite)})}));
        pulse->setTag(kPlaceHintTag);
        spot->runAction(pulse);
    }
}

void Room_Arranging::onMoveTouch(Touch* touch, Sprite*, int) {
    if (dropIcon()) dropIcon()->setPosition(touch->location());
}

void Room_Arranging::onEndTouch(Touch* touch, Sprite* picture, int num) {
    if (!dropIcon() || !picture) return;
    Ptr<Sprite> entry(picture);
    // One call-back: ending the drag removes the copy, and with it the rest of its glide.
    dropIcon()->runAction(Sequence::create({MoveTo::create(0.3, picture->worldPosition()), CallFunc::create([this, entry] {
                                                entry->setVisible(true);
                                                onEndCallBack();
                                            })}));
    GameOther::arrowRemoveFunc();
    if (const DecorationGroup* category = groupOfStripPicture(picture->name())) showFreePlaces(*category, false);
    decodeGameEffect(touch, picture, num);
}

void Room_Arranging::decodeGameEffect(Touch* touch, Sprite* picture, int num) {
    const std::string& name = picture->name();
    if (const DecorationGroup* category = groupOfStripPicture(name)) {
        Node* group = groupNode(*category);
        if (!group) return;
        for (int spot : category->spots) {
            if (!toolsFuncItems(touch, picture, group->childByTag(spot), category->bases, num)) continue;
            for (Node* child : group->children()) child->setVisible(false);
            for (int base : category->bases) {
                if (Node* d = group->childByTag(base)) d->setVisible(true);
            }
            return;
        }
        return;
    }
    const DecorationGroup* items = groupOfListType(_curListType);
    Node* group = items ? groupNode(*items) : nullptr;
    if (!group || name.find(items->marker()) == std::string::npos) return;
    Node* first = group->childByName(num >= 0 && num < static_cast<int>(items->variants.size()) ? items->variants[static_cast<std::size_t>(num)] : "");
    if (!first) return;
    const std::vector<Node*> children = group->children(); // the drop changes what is shown, not the children
    for (Node* c : children) {
        if (!c->isVisible()) continue;
        if (items->nested) {
            const std::vector<Node*> parts = c->children();
            for (Node* part : parts) {
                if (toolsFuncLeftItems(touch, picture, part, first)) return;
            }
            continue;
        }
        const auto base = items->blockBaseOf(c->tag());
        if (!base) continue;
        Node* variant = group->childByTag(*base + first->tag() - items->bases.front());
        if (toolsFuncLeftItems(touch, picture, c, variant)) return;
    }
}

bool Room_Arranging::toolsFuncItems(Touch* touch, Sprite* picture, Node* spot, const std::vector<int>& defaults,
                                    int categoryIndex) {
    if (!spot || !GameOther::getIsClickRectNode(spot, touch->location(), widthOf(picture), false)) return false;
    Node* group = spot->parent();
    if (Node* shown = group->childByTag(defaults.front()); shown && shown->isVisible()) return false;
    GameSoundManager::getInstance()->playEffect(assets::kBallCatchEffect);
    spot->setVisible(false);
    onEndCallBackManural();
    picture->removeFromParent();
    for (int tag : defaults) showWithChildren(group->childByTag(tag));
    _placedCategories.push_back(categoryIndex);
    if (_placedCategories.size() < kCategories) {
        runAction(Sequence::create({Delay::create(0.2), CallFunc::create([this] { rebuildStrip(); })}));
    } else {
        finishPlacing();
    }
    return true;
}

void Room_Arranging::rebuildStrip() {
    // A finger on the strip (resting, scrolling or pulling an entry out) and
    // a copy gliding back keep the strip until they are done: the list must
    // not go from under the finger.
    const ListMediator* strip = stripList();
    if (dropIcon() || (strip && strip->tableView() && strip->tableView()->isDragging())) {
        runAction(Sequence::create({Delay::create(0.1), CallFunc::create([this] { rebuildStrip(); })}));
        return;
    }
    initListContent(0, &_placedCategories);
}

void Room_Arranging::finishPlacing() {
    if (_categoryBar) _categoryBar->runAction(MoveBy::create(1, {0, -_categoryBar->contentSize().height}));
    _decoratingTouch = true;
    _guideActive = true;
    if (!_roomLayer) return;
    _roomLayer->runAction(MoveBy::create(1, {0, _roomScaleY * -kRoomDrop}));
    runAction(Sequence::create({Delay::create(1), CallFunc::create([this] {
                                    if (_guideActive && _rackClosed) pointAtGuideCup();
                                })}));
    Sprite* cover = Sprite::create(assets::kPartyDarkCover);
    cover->setPosition(_roomLayer->position().x / _roomScaleX, _roomLayer->position().y / _roomScaleY + kRoomDrop);
    _roomLayer->addChild(cover, 0, kDarkCoverTag);
}

Node* Room_Arranging::guideCup() const {
    Node* cups = groupNode(*groupOfListType(5));
    return cups ? cups->childByTag(kGuideCupTag) : nullptr;
}

void Room_Arranging::pointAtGuideCup() {
    // A hand taps on the cup in the cover's window: the one thing to touch now.
    GameOther::removeClickHandFunc(this);
    GameOther::clickHandFunc(this, guideCup(), 0.6f, 0.2f, false);
}

bool Room_Arranging::toolsFuncLeftItems(Touch* touch, Sprite* picture, Node* decoration, Node* variant) {
    if (!decoration || !GameOther::getIsClickRectNode(decoration, touch->location(), widthOf(picture), false)) {
        return false;
    }
    GameSoundManager::getInstance()->playEffect(assets::kBallCatchEffect);
    if (_guideActive) {
        GameOther::removeHandFunc(this);
        if (Node* cover = _roomLayer ? _roomLayer->childByTag(kDarkCoverTag) : nullptr) {
            cover->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create([](Node* n) { n->removeFromParent(); })}));
        }
        _guideActive = false;
    }
    Node* grandparent = decoration->parent() ? decoration->parent()->parent() : nullptr;
    Node* replaced = grandparent && grandparent->name() == groupOfListType(10)->name ? decoration->parent() : decoration;
    replaced->setVisible(false);
    onEndCallBackManural();
    picture->setVisible(true);
    if (variant) variant->setVisible(true);
    return true;
}
