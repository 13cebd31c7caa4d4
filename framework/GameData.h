#pragma once
// What the party room's decoration lists must keep beyond one list or one
// screen: the icons of the item list on show, the get-free badges on show,
// and the decorations a rewarded video has unlocked. Lives for the whole
// process, in memory only; every run starts empty.

#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class GameData {
public:
    static constexpr int kUnlockSlots = 50;

    static GameData* getInstance();

    // The get-free badges of the list on show, each held once.
    std::vector<engine::Ptr<engine::Sprite>> listBadges;
    // The icons of the item list on show, in list order, each held once.
    std::vector<engine::Ptr<engine::Node>> listIcons;
    // By list position: unlocked for the rest of the run.
    std::vector<bool> tableclothUnlocked = std::vector<bool>(kUnlockSlots, false);
    std::vector<bool> chairUnlocked = std::vector<bool>(kUnlockSlots, false);
    std::vector<bool> treeUnlocked = std::vector<bool>(kUnlockSlots, false);

private:
    GameData() = default;
};
