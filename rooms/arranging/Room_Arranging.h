#pragma once
// The party room, decorating and party modes. Its class-level members carry
// the run's progress between visits.

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

class Room_Arranging {
public:
    // The dark shade under the dialog box in the party room.
    static engine::Ptr<engine::Node> layerColor;
    // Set by the room host before the room is built: true for the party.
    static bool _isParty;
    // The party's piano paused the music; leaving the room resumes it.
    static bool isPauseMusic;
};
