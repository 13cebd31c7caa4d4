#pragma once
// The yard's task steps, done bits and node tags: the contract between the
// room's parts (tools, spells, jigsaw) and with its layout.

#include <string_view>

#include "assets/clearing/names.h"

namespace yard {

// Values of Room_Clearing::_funcIndex. A task runs at its odd step; its
// spell is cast with the even value after it.
enum Step : int {
    kIdle = 0,          // a touch on a mess may start its task
    kFurnitureTask = 1, // a jigsaw is open, or the chair or the table is unsolved
    kFurnitureSpell = 2,
    kLampTask = 3, // shovel, fertiliser, watering can
    kLampSpell = 4,
    kLeavesTask = 5, // rake
    kLeavesSpell = 6,
    kTrashTask = 7, // the pieces themselves, into the box
    kTrashSpell = 8,
    kDirtTask = 9, // sprayer, then cloth
    kDirtSpell = 10,
    kMudTask = 11, // river shovel
    kMudSpell = 12,
};

// Bits of Room_Clearing::doneFlags: tasks that cannot start again.
enum DoneBit : unsigned {
    kFurnitureDone = 0x1,
    kLampDone = 0x2,
    kLeavesDone = 0x4,
    kTrashDone = 0x8,
    kMudDone = 0x20,
};

// The six spells that end the room.
inline constexpr int kTaskCount = 6;

// Tags of the layout's nodes and of what the room adds.
inline constexpr int kCloudTags[] = {303, 304, 305}; // children of the layout root
inline constexpr int kLeafPileTag = 353;             // in the leaves
inline constexpr int kFirstLampLightTag = 318;       // the lamp's lights, 318 to 348
inline constexpr int kLastLampLightTag = 348;
inline constexpr int kWitchTag = 999;
inline constexpr int kTaskBarTag = 1101;     // the bar, and its count picture
inline constexpr int kTaskBarStarTag = 1102; // the bar's star effect
inline constexpr int kArrowZ = 10;
// Drawing order in the room: the menu bar (with the photo frame it opens)
// over the task bar and its star, which come after it; the jigsaw over all.
inline constexpr int kMenuZ = 1;
inline constexpr int kJigsawZ = 2;

// Where the witch stands while she talks, in the layout root (y).
inline constexpr float kWitchTalkY = 263;

// Marks the tools leave on the yard's own nodes.
inline constexpr int kSprayedTag = 1;  // a dirt spot
inline constexpr int kWipedTag = 2;    // a dirt spot, fading out
inline constexpr int kRakedZ = 11;     // a leaf on the pile

// A tool the room makes from a picture is named after it, without ".png".
constexpr std::string_view toolName(std::string_view picture) { return picture.substr(0, picture.rfind(".png")); }
inline constexpr std::string_view kShovelTool = toolName(assets::kYardShovel);
inline constexpr std::string_view kFertiliserTool = toolName(assets::kYardFertiliser);
inline constexpr std::string_view kWateringCanTool = toolName(assets::kYardWateringCan);
inline constexpr std::string_view kRakeTool = toolName(assets::kYardRake);
// The tools slide in at the layout's marker of the rake's name, and the
// shovel digs at the marker of its name: the markers come first in the
// layout, so a search by name finds them before the tools.
static_assert(kRakeTool == assets::kToolRestNode && kShovelTool == assets::kShovelDigNode);

// A press turns into a drag while the finger is less than this far to the side.
inline constexpr float kPickUpDistance = 50;
// The hit square of the tools on their targets.
inline constexpr int kToolHitSize = 20;

} // namespace yard
