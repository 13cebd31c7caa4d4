#include "rooms/arranging/Room_Arranging.h"

bool Room_Arranging::_isParty = false;
bool Room_Arranging::isPauseMusic = false;
engine::Ptr<engine::Node> Room_Arranging::layerColor;
