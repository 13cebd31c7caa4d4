#pragma once
// The party room, in one of two modes chosen before it is built: decorating
// (the player drags eleven kinds of decoration into the room from a strip,
// then swaps them for variants from a side rack) and the party (the
// remembered decoration, the guests and the food). Its class-level members
// carry the run's progress between visits.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/GameDropMediator.h"
#include "framework/ListIconOwner.h"
#include "rooms/arranging/DecorationGroups.h"
#include "rooms/arranging/PartyGuest.h"
#include "toolkit/Progress.h"

class ListMediator;

// The run's progress members of the room (_isParty, isPauseMusic,
// layerColor) come from its holder in toolkit/Progress.h.
class Room_Arranging : public GameDropMediator, public ListIconOwner, public progress::Room_Arranging {
public:
    static constexpr int kListTag = 100;      // the list inside a list area
    static constexpr int kRackActionTag = 99; // the rack's slides
    static constexpr int kDarkCoverTag = 1201;
    static constexpr int kGuideCupTag = 665;                    // the middle coffee cup
    static constexpr std::array<int, 2> kCloudTags = {478, 477}; // children of the scenery layout

    // A new party room in the mode `_isParty` names.
    static Room_Arranging* create();

    // The live party room, or null.
    static Room_Arranging* room_arrangingInstance;

    // ---- input ------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;
    void onExit() override;

    // ---- decorating ---------------------------------------------------------------
    // A room tap once every category is placed: opens the rack of the group tapped.
    bool buzhifangjianTouchBegan(engine::Touch* touch);
    // Fills the category strip (type 0, without the `excluded` categories)
    // or the rack with a group's item list (types 1 to 11).
    void initListContent(int listType, const std::vector<int>* excluded);
    // The side rack slides in (or, when in, replays its list's slide) and out.
    void jiaziMoveIn();
    void jiaziMoveOut();
    // A list entry pulled out, dragged and let go (ListIconOwner).
    void onBeginTouch(engine::Sprite* picture, engine::Touch* touch) override;
    void onMoveTouch(engine::Touch* touch, engine::Sprite* picture, int num) override;
    void onEndTouch(engine::Touch* touch, engine::Sprite* picture, int num) override;
    // A tap on a list entry: a get-free badge unlocks its decoration.
    void onListClick(engine::Sprite* picture, int num) override;
    // Where a let-go entry lands: a category on its spot, a variant on a decoration.
    void decodeGameEffect(engine::Touch* touch, engine::Sprite* picture, int num);
    bool toolsFuncItems(engine::Touch* touch, engine::Sprite* picture, engine::Node* spot,
                        const std::vector<int>& defaults, int categoryIndex);
    bool toolsFuncLeftItems(engine::Touch* touch, engine::Sprite* picture, engine::Node* decoration,
                            engine::Node* variant);
    // A rewarded video became ready: badges on the locked entries of the list on show.
    void listRewardIconRefresh();
    void touchEnd();

    // ---- the party ----------------------------------------------------------------
    // The three guests and their pets at their seats.
    void initBabyAnimation();
    // Every 8 s: the guests that are exactly idle vary their idle, one a second.
    void diffStateTouchAnimation(int unused);
    // A puff of smoke at a position of the table layout.
    void setBaiyanShow(engine::Vec2 position);
    // Shows a food slot's count; every slot shows its food or its empty place.
    void setItemCount(int slot);
    bool partyTouchBegan(engine::Touch* touch);
    // A food or drink let go: served to the guest whose mouth it is over.
    void decodePartyGameEffect(engine::Touch* touch);
    void toolsFuncEat(engine::Touch* touch);
    void toolsFuncBingjiling(engine::Touch* touch);
    void toolsFuncDrink(engine::Touch* touch);
    // The piano: a tune, the music paused meanwhile, music wishes met.
    void toolsFuncAudio();
    // The food-ran-out dialog.
    void openRoom_Alert();
    // A guest's new wish: until a guest has been served once, a hand shows how.
    void showWishHint(party::PartyGuest& guest);
    // The tea cup stays hidden once it has been carried.
    DragRule dragRule(const engine::Node& item) const override;
    party::PartyGuest& guestAt(int slot) { return guests_[static_cast<std::size_t>(slot)]; }
    bool isPianoBusy() const { return pianoBusy_; }

    // ---- both modes ---------------------------------------------------------------
    // The party shows the remembered decoration.
    void initNodeVisiable();
    // A cloud drifts left across the sky for ever.
    static void setYunAction(engine::Node* cloud);

    // ---- what tests and the party's parts look at ------------------------------------
    engine::Node* sceneryLayout() const { return _firstLayer; }
    engine::Node* tableLayout() const { return _roomLayer; }
    engine::Node* categoryBar() const { return _categoryBar; }
    engine::Node* rack() const { return _rack; }
    // The group node of a decoration group, or null.
    engine::Node* groupNode(const DecorationGroup& group) const;
    // The list shown in the category strip or the rack, or null.
    ListMediator* stripList() const;
    ListMediator* rackList() const;
    const std::vector<int>& placedCategories() const { return _placedCategories; }
    bool isGuideActive() const { return _guideActive; }
    bool isRackIn() const { return _rackIn; }
    bool isParty() const { return party_; }

private:
    Room_Arranging() { setClassName("Room_Arranging"); }
    bool init() override;
    void loadLayouts();
    void startDecorating();
    // The list area "quyu1_buzhi" of the category bar or the rack.
    engine::Node* listArea(engine::Node* bar) const;
    ListMediator* listIn(engine::Node* bar) const;
    // Remembers the decoration for the party (leaving the decorating room).
    void rememberDecoration() const;
    // The strip without the placed categories, once no entry is pulled out of it.
    void rebuildStrip();
    // Every category placed: the bar goes, the room settles, the guide starts.
    void finishPlacing();
    // The middle coffee cup the guided step starts from, and a hand tapping on it.
    engine::Node* guideCup() const;
    void pointAtGuideCup();
    // The free places of a category pulse while it is carried (`on`), or rest.
    void showFreePlaces(const DecorationGroup& category, bool on);
    bool isBadged(engine::Sprite* picture) const;
    void startParty();
    // The guest whose mouth is under the touch, or null; idle looks for the others.
    party::PartyGuest* guestServed(engine::Touch* touch);
    // The flight of a served food or drink: a copy of the floating copy, which goes.
    engine::Sprite* flyingCopy();
    engine::Vec2 mouthPoint(party::PartyGuest& guest) const;
    std::vector<bool>* unlockFlags();

    engine::Node* _firstLayer = nullptr;  // scenery layout, child of this room
    engine::Node* _roomLayer = nullptr;   // table layout
    engine::Node* _categoryBar = nullptr; // category bar
    engine::Node* _rack = nullptr;        // side rack
    engine::Node* _roomArea = nullptr;    // the table layout's "quyu2_buzhi"
    float _roomScaleX = 1, _roomScaleY = 1;
    std::vector<int> _lockedPositions{1, 3, 5};
    std::vector<int> _placedCategories;
    bool party_ = false; // the mode this room was built in
    bool _decoratingTouch = false;
    bool _guideActive = false;
    bool _rackClosed = true;
    bool _rackIn = false;
    bool _dragDisabled = false;
    bool _attractPending = false;
    engine::Vec2 _touchPoints[3];
    std::array<party::PartyGuest, 3> guests_;
    bool pianoBusy_ = false;
    bool partyHintsDone_ = false; // a guest has been served or the piano played
};
