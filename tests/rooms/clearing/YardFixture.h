#pragma once
// The whole game opened at the yard, and the moves a player makes there:
// touching a mess, carrying a tool by its middle along a path, skipping the
// witch.

#include <algorithm>
#include <string>
#include <vector>

#include "../../support/GameRun.h"
#include "assets/clearing/names.h"
#include "assets/sounds/names.h"
#include "engine/core/Stage.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "shell/GameScene.h"

namespace yardtest {

using namespace engine;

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

    void wait(double seconds) { app_->step(frames(seconds)); }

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
