// The yard's touch dispatch: a touch on a mess starts its task, a touch on
// a tool picks it up, and while a tool is held every move goes to its handler.

#include <cmath>
#include <string_view>

#include "assets/clearing/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/Room_Pintu.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

namespace {

// Stands in for the children of a trash node the layout lacks, so that the search for a touched
// piece runs over an empty list instead of through null.
const std::vector<Node*> kNoChildren;

bool isTrashPiece(std::string_view name) {
    for (const char* piece : assets::kTrashPieceNodes) {
        if (name == piece) return true;
    }
    return false;
}

} // namespace

// One touch passes through fixed stages: menu button, dialogue, the root's children, then leaves,
// then trash. Each later stage looks at _funcIndex again, so a task started by an earlier one
// keeps the next from starting its own.
bool Room_Clearing::onTouchBegan(Touch* touch) {
    waitToHintNextMess(); // the child is busy: the tapping hand waits anew
    // Something is already chosen or held: another touch must not replace it, nor move touchBegin,
    // from which its drag is measured.
    if (getClickTargetNode() || getDropTargetNode()) return false;
    if (menuLayer() && menuLayer()->menuButton(touch, false, false)) return true;
    touchBegin = touch->location();
    if (talking) {
        duihuaTouchBegan(touch);
        setMenuLayerTouch(touch);
        return true;
    }
    const Vec2 at = touch->location();
    Node* root = _node;
    const bool idle = _funcIndex == yard::kIdle;

    // The layout root's own children: the furniture, the lamp, the mud, the tools.
    const std::vector<Node*> children = root->children(); // a touch may add to the root
    for (Node* child : children) {
        if (!GameOther::getIsClickNode(child, at)) continue;
        const std::string& name = child->name();
        // The arrows that openJigsaw puts on the heaps are children of the root and bear the
        // heaps' names (see arrowOn), so a touch on such an arrow counts as one on its heap.
        if (name == assets::kChairHeapNode || name == assets::kTableHeapNode) {
            // Lets through steps 0 and 1: with the chair solved and the table not, the step is
            // still 1 and the other heap can be opened. During the lamp task, step 3, neither can.
            if (_funcIndex < yard::kFurnitureSpell && !(doneFlags & yard::kFurnitureDone)) {
                openJigsaw(child, name == assets::kChairHeapNode);
                setMenuLayerTouch(touch);
                return true;
            }
        } else if (name == "mobang") {
            clearArrowAndHand();
            setClickTargetNode(child);
        } else if (name == assets::kLampBedNode) {
            if (idle && !(doneFlags & yard::kLampDone)) {
                delQuestJindutiaoEffect();
                clearArrowAndHand();
                _funcIndex = yard::kLampTask;
                // The new shovel joins the root but not the copied list, so this touch cannot pick
                // it up as well.
                itemsMoveIn(assets::kYardShovel, nullptr);
            }
        } else if (name == assets::kSprayerNode) {
            clearArrowAndHand();
            setClickTargetNode(child);
        } else if (name == yard::kShovelTool || name == yard::kFertiliserTool || name == yard::kWateringCanTool) {
            // The arrow on the lamp outlasts the next call, which takes away just the hands;
            // touchEnd removes it.
            setFuncArrow(0);
            clearArrowAndHand();
            setClickTargetNode(child);
        } else if (name == yard::kRakeTool) {
            setFuncArrow(1);
            clearArrowAndHand();
            // No break: a layout marker shares this name and comes before the tools, so a tool
            // found later under the same finger takes its place as the click target.
            setClickTargetNode(child);
        } else if (name == assets::kRiverShovelNode) {
            setFuncArrow(2);
            clearArrowAndHand();
            setClickTargetNode(child);
        } else if (name == assets::kClothNode) {
            clearArrowAndHand();
            setClickTargetNode(child);
            for (auto& arrow : dirtArrows) arrow->setVisible(true);
        } else if (name == assets::kMudNodes[0]) {
            if (idle && !(doneFlags & yard::kMudDone)) {
                delQuestJindutiaoEffect();
                clearArrowAndHand();
                _funcIndex = yard::kMudTask;
                const Size s = root->contentSize();
                // Before itemsMoveIn, which fits the tool to the view set here. For a yard shown
                // 1000 wide and 600 high it moves 0.3 * -250 = -75 across and 0.3 * 300 = 90 up.
                bgMove(0.3f, -(s.width * root->scaleX()) * 0.25f, s.height * root->scaleY() * 0.5f);
                itemsMoveIn("", yardChild(assets::kRiverShovelNode));
            }
        }
    }

    // Not `idle`, which was read before the loop: a lamp or mud task may have begun there since.
    if (_funcIndex == yard::kIdle && !(doneFlags & yard::kLeavesDone)) {
        if (Node* leaves = yardChild(assets::kLeavesNode)) {
            for (Node* leaf : leaves->children()) {
                if (!GameOther::getIsClickNode(leaf, at)) continue;
                delQuestJindutiaoEffect();
                clearArrowAndHand();
                _funcIndex = yard::kLeavesTask;
                itemsMoveIn(assets::kYardRake, nullptr);
                break; // one rake, however many leaves lie under the finger
            }
        }
    }

    // Trash is also open during its own task, since the pieces themselves are what is dragged, one
    // a touch.
    if ((_funcIndex == yard::kIdle || _funcIndex == yard::kTrashTask) && !(doneFlags & yard::kTrashDone)) {
        Node* trash = yardChild(assets::kTrashNode);
        Node* piece = nullptr;
        for (Node* child : trash ? trash->children() : kNoChildren) {
            if (GameOther::getIsClickNode(child, at)) {
                piece = child;
                break;
            }
        }
        if (piece) {
            lajixiangMoveIn(); // first: the arrows fit the view it zooms to
            if (!trashArrowsMade) {
                for (Node* each : trash->children()) trashArrows.emplace_back(arrowOn(each));
                trashArrowsMade = true;
            }
            delQuestJindutiaoEffect();
            clearArrowAndHand();
            _funcIndex = yard::kTrashTask;
            // Unlike a tool that must first slide in, the piece can be dragged with the very touch
            // that starts the task.
            setClickTargetNode(piece);
            setLajiArrowVisiable(false);
        }
    }

    setMenuLayerTouch(touch);
    return true;
}

// The first move that qualifies turns the click target into the drop target; from the next move
// on, the held thing's handler runs before onMove. Just the sideways distance counts: from x 300,
// a move to 340 picks up, one to 360 does not.
void Room_Clearing::onTouchMoved(Touch* touch) {
    if (getDropTargetNode()) {
        decodeGameEffect(touch);
        onMove(touch);
    } else if (Node* item = getClickTargetNode();
               item && std::fabs(touch->location().x - touchBegin.x) < yard::kPickUpDistance) {
        setDropTargetNode(item);
        onBegin(touch);
        if (Sprite* copy = dropIcon()) copy->setScale(_node->scaleX(), _node->scaleY());
    }
}

void Room_Clearing::onTouchEnded(Touch* touch) { touchEnd(touch); }

void Room_Clearing::onTouchCancelled(Touch* touch) { touchEnd(touch); }

// Ended and cancelled touches both come here, so a cancelled one leaves no click target behind
// that would make onTouchBegan refuse the next.
void Room_Clearing::touchEnd(Touch* touch) {
    GameOther::arrowRemoveFunc();
    if (getClickTargetNode()) {
        setLajiArrowVisiable(true);
        setClickTargetNode(nullptr);
    }
    onEnd(touch);
}

// Picks the handler by the held node's name; a name not listed here, such as "mobang", has no
// effect while it moves.
void Room_Clearing::decodeGameEffect(Touch* touch) {
    Node* held = getDropTargetNode();
    if (!held) return;
    const std::string& name = held->name();
    if (name == yard::kShovelTool) {
        toolsFuncChanzi(touch);
    } else if (name == yard::kFertiliserTool) {
        toolsFuncHuafei(touch);
    } else if (name == yard::kWateringCanTool) {
        toolsFuncShuihu(touch);
    } else if (name == yard::kRakeTool) {
        toolsFuncPazi(touch);
    } else if (isTrashPiece(name)) {
        toolsFuncLaji(touch);
    } else if (name == assets::kSprayerNode) {
        toolsFuncPenwu(touch);
    } else if (name == assets::kClothNode) {
        toolsFuncMabu(touch);
    } else if (name == assets::kRiverShovelNode) {
        toolsFuncChanziNisha(touch);
    }
}

void Room_Clearing::openJigsaw(Node* furniture, bool chair) {
    if (!tableArrowsMade) {
        // Both heaps get their arrow at the first opening, whichever was touched; the flag keeps
        // later openings from adding more.
        for (const char* name : {assets::kChairHeapNode, assets::kTableHeapNode}) {
            if (Node* piece = yardChild(name)) zhuoyiArrowVector.emplace_back(arrowOn(piece));
        }
        tableArrowsMade = true;
    }
    delQuestJindutiaoEffect();
    clearArrowAndHand();
    chairChosen = chair; // the puzzle reads it as it is made
    Room_Pintu* puzzle = Room_Pintu::create();
    if (!puzzle) return; // its layout could not be loaded (the loader named it): the yard goes on
    // Set only once the puzzle exists, so a failed load leaves the step as it was and other tasks
    // can still start.
    _funcIndex = yard::kFurnitureTask;
    addChild(puzzle, yard::kJigsawZ);
    // It grows out of the furniture to fill the window.
    puzzle->setScale(0);
    // The puzzle is a child of the room, not of the zoomed layout root, so it needs the
    // furniture's world position.
    puzzle->setPosition(furniture->worldPosition());
    puzzle->setAnchorPoint({0, 0});
    puzzle->runAction(Spawn::create({MoveTo::create(0.3, {0, 0}), ScaleTo::create(0.3, 1)}));
}
