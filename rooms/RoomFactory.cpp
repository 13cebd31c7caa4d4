#include "rooms/RoomFactory.h"

#include "assets/AssetNames.h"
#include "rooms/PlainRoom.h"
#include "rooms/arranging/Room_Arranging.h"

GameDropMediator* createRoom(HouseIndex index) {
    switch (index) {
    case HOUSE_COOKING: return PlainRoom::create(assets::kRoomPictures[HOUSE_COOKING], false);
    case HOUSE_ARRANGING:
        Room_Arranging::_isParty = false;
        return PlainRoom::create(assets::kRoomPictures[HOUSE_ARRANGING], true);
    case HOUSE_PARTY:
        Room_Arranging::_isParty = true;
        return PlainRoom::create(assets::kRoomPictures[HOUSE_PARTY], true);
    case HOUSE_SHOPPING: return PlainRoom::create(assets::kRoomPictures[HOUSE_SHOPPING], true);
    case HOUSE_CLEARING: return PlainRoom::create(assets::kRoomPictures[HOUSE_CLEARING], false);
    }
    return nullptr;
}
