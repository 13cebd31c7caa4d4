/*
 * Maps a house index to a new room layer and, in a separate switch, to the pictures that room
 * loads, so a new house needs a case in both.
 */
#include "rooms/RoomFactory.h"

#include "assets/arranging/names.h"
#include "assets/clearing/names.h"
#include "assets/cooking/names.h"
#include "rooms/arranging/Room_Arranging.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/cooking/Room_Cooking.h"
#include "rooms/shopping/GreyLook.h"
#include "rooms/shopping/Room_Shopping.h"

namespace {

// The party room in either mode; the mode is set before the room is built.
GameDropMediator* partyRoom(bool isParty) {
    // create() takes no mode, so the static flag is written before it, for false too: a true from
    // an earlier party could otherwise linger.
    Room_Arranging::_isParty = isParty;
    return Room_Arranging::create();
}

} // namespace

// One line per room.
GameDropMediator* createRoom(HouseIndex index) {
    switch (index) {
    case HOUSE_COOKING: return Room_Cooking::create();
    case HOUSE_ARRANGING: return partyRoom(false);
    case HOUSE_PARTY: return partyRoom(true);
    case HOUSE_SHOPPING: return Room_Shopping::create();
    case HOUSE_CLEARING: return Room_Clearing::create();
    }
    // Reached by an index with no case above; callers must be ready for null.
    return nullptr;
}

// Both modes of Room_Arranging share an atlas and background; the party adds the smoke puff.
RoomPictures roomPictures(HouseIndex index) {
    switch (index) {
    case HOUSE_COOKING: return {{"cooking"}, {assets::kKitchenBackground}};
    case HOUSE_ARRANGING: return {{"arranging"}, {assets::kPartyBackground}};
    case HOUSE_PARTY: return {{"arranging"}, {assets::kPartyBackground, assets::kSmokePuff}};
    case HOUSE_SHOPPING: return {{"shopping"}, {}};
    case HOUSE_CLEARING: return {{"clearing"}, {assets::kYardBackground}};
    }
    return {};
}

void buildRoomPrograms() { GreyLook::prepare(); }
