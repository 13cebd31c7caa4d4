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
// Also: the room's menu bar, a wobble, a star burst and the loading switch.

#include <string>

#include "engine/base/Ptr.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Sprite.h"
#include "framework/GameMediator.h"
#include "shell/HouseIndex.h"

class MenuLayer;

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
    // Released without success: the copy flies back (or a special name's rule).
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
    // Starts the cake's paint-reveal when the knife is picked up.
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

    // The kitchen's jam choice (0 orange, 1 grape, 2 strawberry); -1 elsewhere.
    virtual int currentJamChoice() const { return -1; }

    int _counter = 0;
    static int _curListType;

protected:
    GameDropMediator() = default;
    MenuLayer* _menuLayer = nullptr;

private:
    void removeDropIcon();
    void placeDropIcon(engine::Sprite* copy, engine::Vec2 position);

    engine::Ptr<engine::Node> clickTarget_;
    engine::Ptr<engine::Node> dropTarget_;
    engine::Sprite* _dropIcon = nullptr; // child of this layer
};
