/*
 * Holds the fixed table that ties each kind of decoration to its layout node, strip entry, rack
 * list and tags, and answers lookups in it. The strip and rack are built from a group's pictures,
 * while drops and taps go from a picture name or list type back to the group and then to its tags.
 * The lookups return pointers into the constant table, which stay valid for the whole run and are
 * not to be freed. Spots and bases are parallel: the same position in both lists means the same
 * place.
 */
#include "rooms/arranging/DecorationGroups.h"

#include <algorithm>
#include <cstdio>

#include "assets/arranging/names.h"
#include "toolkit/Progress.h"

namespace {

using L = DecorationLayout;
using namespace assets;

using Remembered = progress::StartScene;

// The party draws the trees and bushes at the back, the flowers and chairs behind the guests.
const std::array<DecorationGroup, 11> kGroups = {{
    {kPartyFlowerGroup, L::Scenery, 5, kPartyFlowerStrip, 1, kPartyFlowerItems, {530, 537}, {524, 531},
     kPartyFlowerNodes, &Remembered::huaNodeVector, -5},
    {kPartyKnifeGroup, L::Table, 2, kPartyKnifeStrip, 2, kPartyKnifeItems, {576, 583, 590}, {570, 577, 584},
     kPartyKnifeNodes, &Remembered::daoziNodeVector, 0},
    {kPartyForkGroup, L::Table, 1, kPartyForkStrip, 3, kPartyForkItems, {598, 605, 612}, {592, 599, 606},
     kPartyForkNodes, &Remembered::chaziNodeVector, 0},
    {kPartySpoonGroup, L::Table, 7, kPartySpoonStrip, 4, kPartySpoonItems, {620, 627, 634}, {614, 621, 628},
     kPartySpoonNodes, &Remembered::shaoziNodeVector, 0},
    {kPartyCupGroup, L::Table, 0, kPartyCupStrip, 5, kPartyCupItems, {664, 671, 678}, {658, 665, 672}, kPartyCupNodes,
     &Remembered::cafeibeiNodeVector, 0},
    {kPartyPlateGroup, L::Table, 6, kPartyPlateStrip, 6, kPartyPlateItems, {642, 649, 656}, {636, 643, 650},
     kPartyPlateNodes, &Remembered::panziNodeVector, 0},
    {kPartyGobletGroup, L::Table, 3, kPartyGobletStrip, 7, kPartyGobletItems, {684, 689, 694}, {680, 685, 690},
     kPartyGobletNodes, &Remembered::gaojiaobeiNodeVector, 0},
    {kPartyClothGroup, L::Table, 10, kPartyClothStrip, 8, kPartyClothItems, {569}, {563}, kPartyClothNodes,
     &Remembered::zhuobuNodeVector, 0},
    {kPartyChairGroup, L::Table, 9, kPartyChairStrip, 9, kPartyChairItems, {545, 552, 559}, {539, 546, 553},
     kPartyChairNodes, &Remembered::yiziNodeVector, -5},
    {kPartyTreeGroup, L::Scenery, 8, kPartyTreeStrip, 10, kPartyTreeItems, {485}, {487}, kPartyTreeNodes,
     &Remembered::shuNodeVector, -11, true},
    {kPartyBushGroup, L::Scenery, 4, kPartyBushStrip, 11, kPartyBushItems, {514, 521}, {508, 515}, kPartyBushNodes,
     &Remembered::guanmuNodeVector, -11},
}};

} // namespace

// The pattern must take exactly one int. Results longer than 63 characters would be cut to fit the
// buffer.
std::string DecorationGroup::itemPicture(int n) const {
    char text[64];
    std::snprintf(text, sizeof text, itemPictures.pattern, n);
    return text;
}

// A pattern without "%d" comes back whole, because substr then takes npos as its length.
// decodeGameEffect uses the marker to check that a dragged picture belongs to the open list.
std::string DecorationGroup::marker() const {
    const std::string pattern = itemPictures.pattern;
    return pattern.substr(0, pattern.find("%d"));
}

// Takes the last base not above the tag, which works only while `bases` is ascending. For the
// chairs (539, 546, 553), tag 548 gives 546, 600 gives 553 and 538 gives none. A drop adds the
// variant's offset to this base: offset 2 in the block of 546 is tag 548.
std::optional<int> DecorationGroup::blockBaseOf(int tag) const {
    std::optional<int> base;
    for (int b : bases) {
        if (tag >= b) base = b;
    }
    return base;
}

bool DecorationGroup::isSpot(int tag) const { return std::find(spots.begin(), spots.end(), tag) != spots.end(); }
bool DecorationGroup::isBase(int tag) const { return std::find(bases.begin(), bases.end(), tag) != bases.end(); }

const std::array<DecorationGroup, 11>& decorationGroups() { return kGroups; }

const DecorationGroup* groupOfListType(int listType) {
    for (const auto& g : kGroups) {
        if (g.listType == listType) return &g;
    }
    return nullptr;
}

// Compares the text, not the pointers. Null is a normal answer: it tells decodeGameEffect that the
// dragged picture comes from the rack, not the strip.
const DecorationGroup* groupOfStripPicture(const std::string& picture) {
    for (const auto& g : kGroups) {
        if (picture == g.stripPicture) return &g;
    }
    return nullptr;
}

// Category indices differ from list types: category 0 is the cup group, whose list type is 5.
const DecorationGroup* groupOfCategory(int categoryIndex) {
    for (const auto& g : kGroups) {
        if (g.categoryIndex == categoryIndex) return &g;
    }
    return nullptr;
}
