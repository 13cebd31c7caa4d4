#pragma once
// Builds the room layer of a house index (the room host's one job).

#include <vector>

#include "toolkit/HouseIndex.h"

class GameDropMediator;

// A new, autoreleased room layer for `index`, or null for an unknown index.
// For the party room sets `Room_Arranging::_isParty` first.
GameDropMediator* createRoom(HouseIndex index);

// What the room of `index` loads as it is built: the atlases (asset
// folders) whose pages it shows, and the picture files of its own it shows
// or preloads beside them.
struct RoomPictures {
    std::vector<const char*> atlases;
    std::vector<const char*> files;
};
RoomPictures roomPictures(HouseIndex index);

// Builds the shader programs the rooms draw with beside the standard one,
// kept for the run, so that no room's first frame waits for the compiler
// (the splash does it, while nothing moves).
void buildRoomPrograms();
