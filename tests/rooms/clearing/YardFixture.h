#pragma once
// The whole game opened at the yard, and the moves a player makes there:
// touching a mess, carrying a tool by its middle along a path, skipping the
// witch.

#include <algorithm>
#include <string>
#include <vector>

#include "../../support/DrawnOverlap.h"
#include "../../support/GameRun.h"
#include "assets/clearing/names.h"
#include "assets/sounds/names.h"
#include "engine/core/Stage.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/Room_Pintu.h"
#include "rooms/clearing/YardRules.h"
#include "shell/GameScene.h"

namespace yardtest {

using namespace engine;
using support::pointsDrawnOver;

// The live yard and its parts.
inline Room_Clearing* yard() { return dynamic_cast<Room_Clearing*>(GameScene::gameMediator); }
inline Node* node(const char* name) { return Room_Clearing::yardChild(name); }
// A tool the yard slid in: the sprite of its name (the layout's marker of
// that name is a plain node).
inline Node* tool(std::string_view name) {
    for (Node* c : Room_Clearing::_node->children()) {
        if (c->name() == name && dynamic_cast<Sprite*>(c)) return c;
    }
    return nullptr;
}
inline std::vector<Node*> children(const char* group) { return node(group)->children(); }

// A spell has been counted for a task and the yard is idle again.
inline void expectCounted(int tasks, unsigned bit) {
    EXPECT_EQ(yard()->tasksDone, tasks);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kIdle);
    if (bit) {
        EXPECT_TRUE(yard()->doneFlags & bit);
    }
}

class YardRun : public support::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        openYard();
    }

    void openYard() {
        app_->step(frames(1.5) + 2); // past the splash
        Stage::shared().replaceScene(GameScene::createScene(HOUSE_CLEARING));
        app_->step(2);
        ASSERT_NE(yard(), nullptr);
    }

    // A spell lasts 3.1 s from its start to the moment its task is counted.
    static constexpr double kSpell = 3.1;

    // Past the opening dialogue, by its skip button.
    void skipDialogue() {
        tap(middleOf(yard()->skipButton.get()));
        wait(0.6);
        ASSERT_FALSE(yard()->talking);
    }
    // A touch on a mess, starting its task; `settle` waits for its tool and zoom.
    void touch(Node* mess, double settle = 1.1) {
        tap(middleOf(mess));
        wait(settle);
    }

    // A finger goes down at `from`, moves through `path` (each leg in `steps`
    // even moves, one a frame) and lifts at its end.
    void drag(Vec2 from, const std::vector<Vec2>& path, int steps = 12) {
        app_->touchDown(from);
        app_->step();
        Vec2 at = from;
        for (Vec2 to : path) {
            for (int i = 1; i <= steps; ++i) {
                app_->touchMove(at + (to - at) * (static_cast<float>(i) / static_cast<float>(steps)));
                app_->step();
            }
            at = to;
        }
        app_->touchUp(at);
        app_->step();
    }
    void carry(Node* item, Node* target) { drag(middleOf(item), {middleOf(target)}); }
    // Picks `item` up with a small move, then brings it onto `target` in one
    // move and lets go: the item reaches its target on a known frame.
    void bring(Node* item, Node* target) {
        const Vec2 from = middleOf(item);
        app_->touchDown(from);
        app_->step();
        app_->touchMove(from + Vec2{4, 4});
        app_->step();
        app_->touchMove(middleOf(target));
        app_->step();
        app_->touchUp(middleOf(target));
        app_->step();
    }

public:
    // ---- each task played through, until its spell is counted ------------------
    // The rake's head is three eighths of the rake left of the finger.
    static Vec2 rakeAt(Node* leaf) { return middleOf(leaf) + Vec2{tool(yard::kRakeTool)->contentSize().width * 0.375f, 0}; }
    // Where the finger holds the sprayer for its nozzle to be on `spot`.
    static Vec2 sprayAt(Node* spot) {
        const Size s = node(assets::kSprayerNode)->contentSize();
        return middleOf(spot) - Vec2{s.width * 0.5f, s.height * 0.5f};
    }
    void rakeLeaves() {
        const std::vector<Node*> leaves = children(assets::kLeavesNode);
        touch(leaves[0], 0.6);
        std::vector<Vec2> path;
        for (Node* leaf : leaves) path.push_back(rakeAt(leaf));
        drag(middleOf(tool(yard::kRakeTool)), path);
        wait(0.6 + kSpell);
    }
    void clearTrash() {
        const std::vector<Node*> pieces = children(assets::kTrashNode);
        touch(pieces[0]);
        for (Node* piece : pieces) {
            bring(piece, node(assets::kTrashBoxNode));
            wait(0.45);
        }
        wait(1.1 + kSpell);
    }
    void tendLamp() {
        Node* bed = node(assets::kLampBedNode);
        touch(bed);
        bring(tool(yard::kShovelTool), bed);
        wait(2.9);
        bring(tool(yard::kFertiliserTool), bed);
        wait(3.9);
        bring(tool(yard::kWateringCanTool), bed);
        wait(3.6 + kSpell);
    }
    void digMud() {
        touch(node(assets::kMudNodes[0]));
        bring(node(assets::kRiverShovelNode), node(assets::kMudNodes[0]));
        wait(4.5 + kSpell);
    }
    // The open jigsaw over the yard, if any.
    static Room_Pintu* jigsaw() {
        for (Node* c : yard()->children()) {
            if (auto* p = dynamic_cast<Room_Pintu*>(c)) return p;
        }
        return nullptr;
    }
    static Node* piece(const char* prefix, int d) {
        return jigsaw()->group->childByName(prefix + jigsaw()->groupName + std::to_string(d) + "_1_clearing");
    }
    static Node* place(int d) { return jigsaw()->group->childByName("touming_" + std::to_string(d)); }
    void openJigsaw(bool chair) {
        tap(middleOf(node(chair ? assets::kChairHeapNode : assets::kTableHeapNode)));
        wait(0.4);
    }
    // Every loose piece onto its own place; the puzzle then closes itself.
    void solveJigsaw(bool chair) {
        openJigsaw(chair);
        for (int d = 1; d <= 7; ++d) {
            bring(piece("_", d), place(d));
            wait(0.6);
        }
        wait(1.3);
    }
    void sprayAndWipe() {
        std::vector<Vec2> spray, wipe;
        for (Node* spot : children(assets::kDirtNode)) {
            spray.push_back(sprayAt(spot));
            wipe.push_back(middleOf(spot));
        }
        drag(middleOf(node(assets::kSprayerNode)), spray);
        wait(2.6);
        drag(middleOf(node(assets::kClothNode)), wipe);
    }
    // Both jigsaws, their spell, then the dirt and its spell.
    void mendFurniture() {
        solveJigsaw(true);
        solveJigsaw(false);
        wait(kSpell + 2.2); // the spell; a second later the dirt task starts, zooming in for a second
        sprayAndWipe();
        wait(1.1 + kSpell);
    }

protected:
    // The effects played since the last ask.
    std::vector<std::string> effects() {
        std::vector<std::string> files;
        for (const auto& c : audio_->takeCalls()) {
            if (c.kind == AudioCall::Kind::PlayEffect) files.push_back(c.file);
        }
        return files;
    }
    static long count(const std::vector<std::string>& files, const char* file) {
        return std::count(files.begin(), files.end(), std::string(file));
    }
};

// The yard after the witch's opening lines, skipped.
class Yard : public YardRun {
protected:
    void SetUp() override {
        YardRun::SetUp();
        skipDialogue();
    }
};

} // namespace yardtest
