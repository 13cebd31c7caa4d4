#pragma once
#include <cstdint>

// The room a house (or a dialog button) leads to.
enum HouseIndex : std::int32_t {
    HOUSE_COOKING = 0,   // the kitchen
    HOUSE_ARRANGING = 1, // the party room, decorating
    HOUSE_PARTY = 2,     // the party room, the party itself
    HOUSE_SHOPPING = 3,  // the shop
    HOUSE_CLEARING = 4,  // the yard
};
