#include "rooms/arranging/DecorationGroups.h"

#include <algorithm>
#include <cstdio>

namespace {

using L = DecorationLayout;

const std::array<DecorationGroup, 11> kGroups = {{
    {"hua", L::Scenery, 5, "_hua_buzhi.png", 1, "_hua%d_buzhi.png", 6, {530, 537}, {524, 531}, "hua%d_buzhi", "_hua"},
    {"daozi", L::Table, 2, "_daozi_buzhi.png", 2, "_daozi%d_buzhi.png", 6, {576, 583, 590}, {570, 577, 584},
     "daozi%d_buzhi", "_daozi"},
    {"chazi", L::Table, 1, "_chazi_buzhi.png", 3, "_chazi%d_buzhi.png", 6, {598, 605, 612}, {592, 599, 606},
     "chazi%d_buzhi", "_chazi"},
    {"shaozi", L::Table, 7, "_shaozi_buzhi.png", 4, "_shaozi%d_buzhi.png", 6, {620, 627, 634}, {614, 621, 628},
     "shaozi%d_buzhi", "_shaozi"},
    {"cafeibei", L::Table, 0, "_cafeibei_buzhi.png", 5, "_kafeibei%d_buzhi.png", 6, {664, 671, 678}, {658, 665, 672},
     "kafeibei%d_buzhi", "_kafeibei"},
    {"panzi", L::Table, 6, "_panzi_buzhi.png", 6, "_panzi%d_buzhi.png", 6, {642, 649, 656}, {636, 643, 650},
     "panzi%d_buzhi", "_panzi"},
    {"gaojiaobei", L::Table, 3, "_gaojiaobei_buzhi.png", 7, "_gaojiaobei%d_buzhi.png", 4, {684, 689, 694},
     {680, 685, 690}, "gaojiaobei%d_buzhi", "_gaojiaobei"},
    {"zhuobu", L::Table, 10, "_zhuobu_buzhi.png", 8, "_zhuobu%d_buzhi.png", 6, {569}, {563}, "zhuobu%d_buzhi", "_zhuobu"},
    {"yizi", L::Table, 9, "_yizi_buzhi.png", 9, "_yizi%d_buzhi.png", 6, {545, 552, 559}, {539, 546, 553}, "yizi%d_buzhi",
     "_yizi"},
    {"shu", L::Scenery, 8, "_shu_buzhi.png", 10, "_shu%d_buzhi.png", 6, {485}, {487}, "shu%d", "_shu", true},
    {"guanmu", L::Scenery, 4, "_guanmucong_buzhi.png", 11, "_guanmu%d_buzhi.png", 6, {514, 521}, {508, 515},
     "guanmu%d_buzhi", "_guanmu"},
}};

} // namespace

std::string DecorationGroup::numbered(const char* pattern, int n) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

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

const DecorationGroup* groupOfStripPicture(const std::string& picture) {
    for (const auto& g : kGroups) {
        if (picture == g.stripPicture) return &g;
    }
    return nullptr;
}

const DecorationGroup* groupOfCategory(int categoryIndex) {
    for (const auto& g : kGroups) {
        if (g.categoryIndex == categoryIndex) return &g;
    }
    return nullptr;
}
