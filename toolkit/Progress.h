#pragma once
// The run's progress: what one screen must tell another. Every variable
// starts from its value here when the process starts, lasts for the whole
// run and is never stored.
//
// Each variable belongs to the screen or room it is named after, and that
// class derives from its holder below, so `StartScene::isAllClean` names
// the same variable as `progress::StartScene::isAllClean`. Code that sees
// the class writes the short name; code in a layer below the class (a room
// reading the title's flags, the menu bar reading the party room's music
// switch) writes the `progress::` name. Being inline members of one
// header, each variable has exactly one definition.

#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "toolkit/HouseIndex.h"

namespace progress {

struct StartScene {
    // The four gates of the party; each only ever goes from false to true.
    static inline bool isAllClean = false;    // the yard is clean
    static inline bool isInArray = false;     // the party room has been decorated
    static inline bool isFoodEnough = false;  // every party food has been made at least once
    static inline bool isNoFoodAlert = false; // the party may start
    static inline bool isSound = true;        // sound on (the menu bar's switch)
    static inline bool _isNoStart = false;    // the title was reached from a room

    // How the finished food looked (tags of the visible children).
    static inline std::vector<int> dangaoNodeVector;
    static inline std::vector<int> bingganNodeVector;
    static inline std::vector<int> bingjilingNodeVector;
    static inline std::vector<int> guozhiNodeVector;
    // How the party room was decorated (tags of the visible children, by group).
    static inline std::vector<int> shuNodeVector;
    static inline std::vector<int> guanmuNodeVector;
    static inline std::vector<int> huaNodeVector;
    static inline std::vector<int> yiziNodeVector;
    static inline std::vector<int> zhuobuNodeVector;
    static inline std::vector<int> daoziNodeVector;
    static inline std::vector<int> chaziNodeVector;
    static inline std::vector<int> shaoziNodeVector;
    static inline std::vector<int> panziNodeVector;
    static inline std::vector<int> cafeibeiNodeVector;
    static inline std::vector<int> gaojiaobeiNodeVector;
};

struct GameOther {
    // Finished servings of each party food (0 to 9).
    static inline int _dangaoCount = 0;     // cake
    static inline int _bingjilingCount = 0; // ice cream
    static inline int _quqiCount = 0;       // cookies
    static inline int _guozhCount = 0;      // juice
    static inline int _chayeCount = 0;      // tea
};

struct GameScene {
    // The room the room host builds; kept for the menu bar's refresh.
    static inline HouseIndex _houseIndex = HOUSE_COOKING;
    // The room layer built last (owned by its room host); the photo draws it.
    static inline engine::Layer* gameMediator = nullptr;
};

struct SelectScene {
    // The shade under the dialog box on house selection.
    static inline engine::Ptr<engine::Node> layerColor;
};

struct Room_Arranging {
    // Set by the room host before the party room is built: true for the party.
    static inline bool _isParty = false;
    // The party's piano paused the music; leaving the room resumes it.
    static inline bool isPauseMusic = false;
    // The shade under the dialog box in the party room.
    static inline engine::Ptr<engine::Node> layerColor;
};

struct Room_Alert {
    // The dialog the opener asks for: 0 food not enough, 1 food ran out,
    // 2/3/4 get ready (kitchen, yard, decorating).
    static inline int alertIndex = 0;
};

struct ADManager {
    // What the host last said about rewarded videos.
    static inline bool _isRewardCacheDone = false;
    static inline int rewardCount = 0;
};

} // namespace progress
