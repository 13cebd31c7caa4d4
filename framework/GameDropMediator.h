#pragma once
// Base of every room: the shared drag-and-drop machinery. A room hit-tests
// its own items and targets and calls in at fixed points:
//   touch down on an item  -> setClickTargetNode(item)
//   the press becomes a drag -> setDropTargetNode(getClickTargetNode()); onBegin
//   each move              -> (the room's own target test, then) onMove
//   success at a target    -> the room's effect, then onEndCallBackManural
//   finger lifted          -> setClickTargetNode(none); onEnd
// The base owns the floating copy, hides and shows the source node, flies
// the copy back (0.3 s) and clears the drag state. At most one copy exists.
// The base knows no item by name: for each dragged item it asks the room
// which rule the item follows (dragRule) and lets the room dress the copy
// (dressDropIcon). Also: the room's menu bar, a wobble, a star burst and the
// loading switch.

#include <string>

#include "engine/base/Ptr.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameMediator.h"
#include "toolkit/HouseIndex.h"

class MenuLayer;

// How one dragged item behaves. The default is the common rule: the copy is
// a clone of the item, a release away from every target glides it back in
// 0.3 s, and the item shows again.
struct DragRule {
    enum class Release {
        FlyBack, // the copy glides back in 0.3 s, then the item shows again
        AtOnce,  // the copy goes at once and the item shows again
        ByRoom,  // nothing happens: the copy stays where it was let go, and the
                 // room ends the drag itself (onEndCallBack or onEndCallBackManural)
    };
    // Not empty: the copy is a plain sprite of this picture instead of the
    // item (the jigsaw drags a loose piece as the placed piece's picture).
    std::string copyPicture;
    // The copy is the item's own picture only, without its children.
    bool copyWithoutChildren = false;
    Release release = Release::FlyBack;
    // The item stays hidden when its drag ends without it being used.
    bool staysHidden = false;
    // Used at its target, the item's parent fades out in 0.5 s and is hidden,
    // and the item shows again (an egg taken from its basket).
    bool parentFadesWhenUsed = false;
};

class GameDropMediator : public GameMediator {
public:
    static constexpr int kShakeActionTag = 101;

    virtual engine::Node* getClickTargetNode() const { return clickTarget_.get(); }
    virtual void setClickTargetNode(engine::Node* n) { clickTarget_ = n; }
    virtual engine::Node* getDropTargetNode() const { return dropTarget_.get(); }
    virtual void setDropTargetNode(engine::Node* n) { dropTarget_ = n; }

    static void decodeNodeVisibleTrue(engine::Node* node);
    static void decodeNodeVisibleFalse(engine::Node* node);

    // ---- the drag protocol ------------------------------------------------
    // Hides the drop target and shows its floating copy under the finger.
    void onBegin(engine::Touch* touch);
    // The copy follows the finger.
    void onMove(engine::Touch* touch);
    // Released without success: the copy flies back, or as the item's rule says.
    void onEnd(engine::Touch* touch);
    // End of a drag: copy removed, source shown again, drop target cleared.
    void onEndCallBack();
    // End of a drag whose item was used up at its target.
    void onEndCallBackManural();
    // Builds the floating copy from the drop target node (texture unused).
    void addDropIcon(engine::Texture* texture, engine::Vec2 position);
    // Builds the floating copy from a given sprite (list icons).
    void addDropIconSprite(engine::Sprite* sprite, engine::Vec2 position);
    engine::Sprite* dropIcon() const { return _dropIcon; }

    // A new sprite with the same texture, rotation, flips, anchor and scale,
    // and a copy of each direct child (name, rotation, position, scale,
    // anchor, visibility, horizontal flip). Grandchildren are not copied.
    static engine::Sprite* cloneSprite(engine::Node* sprite);

    // ---- hooks a room fills in --------------------------------------------
    // The rule `item` follows; asked whenever a copy is made and whenever a
    // drag of the item ends. Rooms whose items follow the common rule need
    // not override it; a room with special items answers by name:
    //   DragRule dragRule(const engine::Node& item) const override {
    //       DragRule rule;
    //       rule.staysHidden = item.name() == "...";
    //       return rule;
    //   }
    virtual DragRule dragRule(const engine::Node& item) const;
    // Called once the copy of `item` is made, named after it and placed
    // under the finger: a room changes the copy's look here (the mixer
    // picked up upright, the jam spatula showing the chosen jam).
    virtual void dressDropIcon(engine::Sprite& copy, const engine::Node& item);
    // Called when a drag starts, after the copy is made: a room that paints
    // as an item is picked up (the kitchen's knife on the cake) starts here.
    virtual void onMakeBegin(engine::Touch* touch);

    // ---- shared effects -----------------------------------------------------
    // Endless wobble, as the action tagged 101.
    static void setNodeShake(engine::Node* node);
    // A star burst at `position` in `node`, with its sound.
    static void yanhuaParticleEffect(engine::Node* node, engine::Vec2 position);

    // ---- menu bar -----------------------------------------------------------
    void createMenuLayer(bool hideToggle);
    // Hands a touch-down the room takes for itself to the menu (which folds).
    void setMenuLayerTouch(engine::Touch* touch);
    MenuLayer* menuLayer() const { return _menuLayer; }

    static engine::Node* seekNodeByName(engine::Node* root, const std::string& name);
    // The loading picture, then 0.2 s later the room of `index`.
    static void setLoading(engine::Node* node, HouseIndex index);
    // The room of `index` starts loading now; `after` seconds later, the
    // loading picture over `node` (which runs the wait), then the room.
    static void leaveFor(engine::Node* node, HouseIndex index, double after);

    int _counter = 0;
    static int _curListType;

protected:
    GameDropMediator() = default;
    MenuLayer* _menuLayer = nullptr;
    // Takes the floating copy away; the drag goes on (the room ends it later).
    void removeDropIcon();

private:
    void placeDropIcon(engine::Sprite* copy, engine::Vec2 position);

    engine::Ptr<engine::Node> clickTarget_;
    engine::Ptr<engine::Node> dropTarget_;
    engine::Sprite* _dropIcon = nullptr; // child of this layer
};
