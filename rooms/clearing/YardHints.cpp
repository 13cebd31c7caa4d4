// Hands that show a small child what to do next: while the yard waits for
// a task, a hand taps on a mess that is left (on the back button once the
// yard is clean); once a tool (or the trash box) has come in, a hand slides
// from it to where it goes, and again after a while without a touch while
// its task is left half done. Touching a tool or starting a task takes
// them away (clearArrowAndHand).

#include <algorithm>
#include <string_view>

#include "assets/clearing/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

namespace {

constexpr double kToolWait = 1.1;    // a tool has slid in and the zoom has ended

Node* leafPile() {
    Node* leaves = Room_Clearing::yardChild(assets::kLeavesNode);
    return leaves ? leaves->childByTag(yard::kLeafPileTag) : nullptr;
}

Node* firstShown(const char* group) {
    Node* in = Room_Clearing::yardChild(group);
    for (Node* child : in ? in->children() : std::vector<Node*>{}) {
        if (child->isVisible()) return child;
    }
    return nullptr;
}

// The first leaf the rake has not swept onto the pile (the pile is one too).
Node* leafLeft() {
    Node* leaves = Room_Clearing::yardChild(assets::kLeavesNode);
    for (Node* leaf : leaves ? leaves->children() : std::vector<Node*>{}) {
        if (leaf->localZOrder() != yard::kRakedZ) return leaf;
    }
    return leafPile();
}

// Where a tool that came in is to be brought.
Node* targetOf(std::string_view tool) {
    if (tool == yard::kShovelTool || tool == yard::kFertiliserTool || tool == yard::kWateringCanTool) {
        return Room_Clearing::yardChild(assets::kLampHintNode);
    }
    if (tool == yard::kRakeTool) return leafLeft();
    if (tool == assets::kRiverShovelNode) return Room_Clearing::yardChild(assets::kMudNodes[0]);
    if (tool == assets::kSprayerNode || tool == assets::kClothNode) return firstShown(assets::kDirtNode);
    return nullptr;
}

// The running task's tool that lies on the yard, shown, or null.
Node* toolOfTask(int step) {
    std::vector<std::string_view> tools;
    if (step == yard::kLampTask) tools = {yard::kShovelTool, yard::kFertiliserTool, yard::kWateringCanTool};
    if (step == yard::kLeavesTask) tools = {yard::kRakeTool};
    if (step == yard::kDirtTask) tools = {assets::kSprayerNode, assets::kClothNode};
    if (step == yard::kMudTask) tools = {assets::kRiverShovelNode};
    Node* root = Room_Clearing::_node;
    for (Node* child : root ? root->children() : std::vector<Node*>{}) {
        // The layout's markers share the tools' names; only a picture is a tool.
        const bool tool = std::find(tools.begin(), tools.end(), child->name()) != tools.end();
        if (tool && child->isVisible() && dynamic_cast<Sprite*>(child)) return child;
    }
    return nullptr;
}

} // namespace

void Room_Clearing::waitToHintNextMess() {
    GameOther::hintAfterIdle(this, GameOther::kIdleHintWait, [this] { hintNextMess(); });
}

Node* Room_Clearing::nextMess() const {
    // The leaves first, as the witch's second line shows them.
    if (!(doneFlags & yard::kLeavesDone)) return leafPile();
    if (!(doneFlags & yard::kTrashDone)) return firstShown(assets::kTrashNode);
    if (!(doneFlags & yard::kLampDone)) return yardChild(assets::kLampHintNode);
    if (!(doneFlags & yard::kMudDone)) return yardChild(assets::kMudNodes[0]);
    if (!(doneFlags & yard::kFurnitureDone)) return yardChild(assets::kChairHeapNode);
    return nullptr;
}

void Room_Clearing::hintNextMess() {
    if (talking || getClickTargetNode() || getDropTargetNode() || childByTag(GameOther::kTapHandUpTag) ||
        childByTag(GameOther::kSlidingHandTag)) {
        return;
    }
    if (_funcIndex == yard::kIdle) {
        // The finger's tip, at the top of the hand, on the mess; once all
        // are done, on the back button, the way out.
        Node* mess = nextMess();
        if (!mess && tasksDone >= yard::kTaskCount) mess = MenuLayer::backMenuSprite;
        if (mess) GameOther::clickHandFunc(this, mess, 0, 1, false);
        return;
    }
    // A task left half done: its tool is shown the way to what is left
    // (a leaf the rake missed, a spot not yet wiped).
    if (_funcIndex == yard::kTrashTask) {
        hintTrashWay();
    } else if (Node* tool = toolOfTask(_funcIndex)) {
        hintToolWay(tool);
    }
}

void Room_Clearing::hintToolWay(Node* tool) {
    if (tool) hintWay(tool, targetOf(tool->name()));
}

void Room_Clearing::hintTrashWay() { hintWay(firstShown(assets::kTrashNode), yardChild(assets::kTrashBoxNode)); }

void Room_Clearing::hintWay(Node* from, Node* to) {
    if (!from || !to) return;
    Ptr<Node> start(from), end(to);
    runAction(Sequence::create({Delay::create(kToolWait), CallFunc::create([this, start, end] {
                                    // Not while something is held, nor once it was used.
                                    if (getClickTargetNode() || getDropTargetNode() || !start->isVisible() ||
                                        !start->parent() || !end->parent()) {
                                        return;
                                    }
                                    GameOther::removeHandFunc(this);
                                    GameOther::handFunc(this, start.get(), end.get());
                                })}));
}
