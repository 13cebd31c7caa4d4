#include "rooms/RoomFactory.h"

#include "assets/rooms/names.h"
#include "rooms/PlainRoom.h"
#include "rooms/arranging/Room_Arranging.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/shopping/Room_Shopping.h"

namespace {

// The party room in either mode; the mode is set before the room is built.
GameDropMediator* partyRoom(bool isParty) {
    Room_Arranging::_isParty = isParty;
    return Room_Arranging::create();
}

} // namespace

// One line per room: a room being built replaces its stand-in here.
GameDropMediator* createRoom(HouseIndex index) {
    switch (index) {
    case HOUSE_COOKING: return PlainRoom::create(assets::kRoomPictures[HOUSE_COOKING], false);
    case HOUSE_ARRANGING: return partyRoom(false);
    case HOUSE_PARTY: return partyRoom(true);
    case HOUSE_SHOPPING: return Room_Shopping::create();
    case HOUSE_CLEARING: return Room_Clearing::create();
    }
    return nullptr;
}
