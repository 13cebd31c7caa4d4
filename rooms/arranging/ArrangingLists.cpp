// The party room's two lists: the category strip in the bar and a group's
// item list in the rack, with the get-free badges of the locked entries.

#include <algorithm>

#include "assets/sounds/names.h"
#include "assets/toolkit/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "framework/GameData.h"
#include "framework/GameListIconMediator.h"
#include "framework/ListMediator.h"
#include "assets/arranging/names.h"
#include "rooms/arranging/Room_Arranging.h"
#include "toolkit/ADManager.h"

using namespace engine;

namespace {

// These list types have unlock flags in GameData and so can show locked entries; they match the
// cloth, chair and tree rows of the decoration table.
constexpr int kTablecloths = 8, kChairs = 9, kTrees = 10;
constexpr std::size_t kStripAttractEntries = 6; // a longer full strip glides to show it scrolls
constexpr std::size_t kRackAttractEntries = 2;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A null area or one without a list is left alone. Only the child with the list tag goes, so other
// children of the area stay.
void removeList(Node* area) {
    if (Node* old = area ? area->childByTag(Room_Arranging::kListTag) : nullptr) old->removeFromParent();
}

void trace(const char* line) { engine::log(LogPriority::Debug, "Room_Arranging", "%s", line); }

} // namespace

// Anything that is not the rack is looked up as the category bar, so callers pass one of these two
// or null.
Node* Room_Arranging::listArea(Node* bar) const {
    if (!bar) return nullptr;
    return bar->childByName(bar == _rack ? assets::kPartyRackListNode : assets::kPartyBarListNode);
}

ListMediator* Room_Arranging::listIn(Node* bar) const {
    Node* area = listArea(bar);
    return area ? dynamic_cast<ListMediator*>(area->childByTag(kListTag)) : nullptr;
}

ListMediator* Room_Arranging::stripList() const { return listIn(_categoryBar); }
ListMediator* Room_Arranging::rackList() const { return listIn(_rack); }

// The answer depends on `_curListType`, so initListContent sets that before it asks. Null means
// the open list has no locks, which is also the case for the strip (type 0).
std::vector<bool>* Room_Arranging::unlockFlags() {
    GameData* data = GameData::getInstance();
    switch (_curListType) {
    case kTablecloths: return &data->tableclothUnlocked;
    case kChairs: return &data->chairUnlocked;
    case kTrees: return &data->treeUnlocked;
    default: return nullptr;
    }
}

// Type 0 fills the strip, 1 to 11 a group's rack list. `excluded` holds category indices already
// placed and is read for the strip only; null means the full strip.
void Room_Arranging::initListContent(int listType, const std::vector<int>* excluded) {
    GameData* data = GameData::getInstance();
    // GameData keeps the icons and badges of one rack list at a time. Emptying them for the strip
    // too keeps a later refresh from reaching icons of a replaced list.
    data->listIcons.clear();
    data->listBadges.clear();
    _curListType = listType;
    std::vector<ListIconMediator*> icons;
    if (listType == 0) {
        if (excluded) removeList(listArea(_categoryBar));
        // These are category indices, and the table has a group for each of 0 to 10, which is why
        // the result is dereferenced unchecked. With {5, 2} excluded, nine icons remain and keep
        // their own indices, so a drop still names the right category.
        for (int index = 0; index <= 10; ++index) {
            if (excluded && contains(*excluded, index)) continue;
            GameListIconMediator* icon = GameListIconMediator::initSprite(index, groupOfCategory(index)->stripPicture, "", "");
            icon->setparentNode(this);
            icons.push_back(icon);
        }
    } else if (const DecorationGroup* group = groupOfListType(listType)) {
        const std::vector<bool>* unlocked = unlockFlags();
        for (int n = 1; n <= group->entries(); ++n) {
            // Pictures count from 1, positions and flags from 0: the third entry, n = 3, is looked
            // up at 2. It is badged only if a reward is cached, its position is in
            // `_lockedPositions` and its flag is still false.
            const bool locked = unlocked && ADManager::_isRewardCacheDone && contains(_lockedPositions, n - 1) &&
                                !(*unlocked)[static_cast<std::size_t>(n - 1)];
            GameListIconMediator* icon = GameListIconMediator::initSprite(
                n - 1, group->itemPicture(n), locked ? assets::kRewardBadge : "", "");
            data->listIcons.emplace_back(icon);
            icon->setparentNode(this);
            icons.push_back(icon);
        }
    }
    Node* area = listArea(listType == 0 ? _categoryBar : _rack);
    if (!area) return;
    ListMediator* list = ListMediator::create();
    if (listType != 0) {
        list->setListView(icons, true, area->contentSize(), true);
        // Only noted here: the rack may still be off screen, so jiaziMoveIn plays the glide and
        // clears the flag. Callers therefore fill the list first and move the rack in after.
        if (icons.size() > kRackAttractEntries) _attractPending = true;
    } else {
        list->setListView(icons, false, area->contentSize(), true);
        // The full strip of 11 entries glides once; a strip rebuilt after a placement does not,
        // even with more than 6 entries left.
        if (icons.size() > kStripAttractEntries && !excluded) {
            _attractPending = true;
            list->runSlideEnd({0, 0});
            // The held pointer keeps this list alive for the half second, even if the strip is
            // rebuilt and the list removed meanwhile.
            Ptr<ListMediator> strip(list);
            runAction(Sequence::create({Delay::create(0.5), CallFunc::create([this, strip] {
                                            // The rack shares this flag. If its glide has used it
                                            // up in the meantime, the strip stays still.
                                            if (!_attractPending) return;
                                            _attractPending = false;
                                            strip->runStartSlideEnd();
                                        })}));
        }
    }
    // The old list must go before the new one is added, as both carry kListTag and listIn looks up
    // by that tag.
    removeList(area);
    area->addChild(list, 0, kListTag);
}

// The badge is a sibling of the picture, not its child, so the search goes through the picture's
// parent, the icon.
bool Room_Arranging::isBadged(Sprite* picture) const {
    return picture && picture->parent() && picture->parent()->childByTag(ListIconMediator::kRewardBadgeTag);
}

// Acts on badged entries only; onBeginTouch refuses to drag those, so a tap and a drag never
// compete for one entry. With a rewardCount of 0 or 1 the whole list loses its badges, from 2 on
// just the tapped entry, but in both cases only the tapped entry's flag is set.
void Room_Arranging::onListClick(Sprite* picture, int num) {
    if (!isBadged(picture)) return;
    auto& badges = GameData::getInstance()->listBadges;
    if (ADManager::rewardCount < 2) {
        for (auto& badge : badges) badge->removeFromParent();
        badges.clear();
    } else {
        Node* badge = picture->parent()->childByTag(ListIconMediator::kRewardBadgeTag);
        const auto found = std::find_if(badges.begin(), badges.end(), [badge](const auto& b) { return b.get() == badge; });
        if (found != badges.end()) {
            // A reference of its own keeps the badge valid between its erasure from the vector and
            // its removal from the icon.
            Ptr<Sprite> held = *found;
            badges.erase(found);
            held->removeFromParent();
        }
    }
    if (std::vector<bool>* unlocked = unlockFlags(); unlocked && contains(_lockedPositions, num)) {
        (*unlocked)[static_cast<std::size_t>(num)] = true;
    }
    ADManager::showRewardInterstial();
}

// Adds badges to a rack list that was built before a reward was cached. It does nothing for a room
// that is not the current instance or a list without locks.
void Room_Arranging::listRewardIconRefresh() {
    const std::vector<bool>* unlocked = unlockFlags();
    if (room_arrangingInstance != this || !unlocked) return;
    trace("_isRewardCacheDone :137");
    auto& data = *GameData::getInstance();
    trace("_isRewardCacheDone :1383");
    for (int p : _lockedPositions) {
        const auto at = static_cast<std::size_t>(p);
        // A locked position may lie past the end of a shorter list.
        if (at >= data.listIcons.size()) continue;
        Node* icon = data.listIcons[at].get();
        // One badge found means this list has its badges already, so the whole refresh ends, not
        // just this entry.
        if (icon->childByTag(ListIconMediator::kRewardBadgeTag)) return;
        trace("_isRewardCacheDone :1394");
        if ((*unlocked)[at]) continue;
        Sprite* badge = Sprite::create(assets::kRewardBadge);
        badge->setAnchorPoint({0.5f, 0.5f});
        if (Node* picture = icon->childByTag(ListIconMediator::kPictureTag)) badge->setPosition(picture->position());
        // The tag is what isBadged looks for: from here on the entry answers to taps and can't be
        // dragged.
        icon->addChild(badge, 4, ListIconMediator::kRewardBadgeTag);
        data.listBadges.emplace_back(badge);
    }
    trace("_isRewardCacheDone :1412");
}
