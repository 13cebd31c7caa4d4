#pragma once
// The party room, decorating and party modes. Its progress members
// (_isParty, isPauseMusic, layerColor) are kept in toolkit/Progress.h.

#include "toolkit/Progress.h"

class Room_Arranging : public progress::Room_Arranging {};
