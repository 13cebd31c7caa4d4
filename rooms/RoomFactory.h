#pragma once
// Builds the room layer of a house index (the room host's one job).

#include "toolkit/HouseIndex.h"

class GameDropMediator;

// A new, autoreleased room layer for `index`, or null for an unknown index.
// For the party room sets `Room_Arranging::_isParty` first.
GameDropMediator* createRoom(HouseIndex index);
