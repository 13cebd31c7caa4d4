#pragma once
// The names the shop looks up in its layouts and in the witch's animation,
// and its shopping list: the ten goods and the basket bone that shows each.

#include <array>
#include <string>
#include <string_view>

namespace shop {

// "chaoshi.csb": the shelves, a direct child of the root; the goods are its children.
inline constexpr const char* kShelves = "bg_shangcheng";
// "chaoshi_qingdan.csb": the paper list (holding one tick per good) and the dark cover.
inline constexpr const char* kList = "qingdan";
inline constexpr const char* kCover = "touminghei";
// The witch's basket, the drop target.
inline constexpr const char* kBasketBone = "Layer33";
// The one good that can be bought at first; buying it opens the shop.
inline constexpr const char* kTeapot = "chahu_shangcheng";

struct Good {
    std::string_view node;       // child of the shelves
    std::string_view basketBone; // shows it in the basket once bought
};

inline constexpr std::array<Good, 10> kShoppingList = {{
    {"chahu_shangcheng", "Layer14"},      // teapot
    {"dao_shangcheng", "Layer12"},        // knife
    {"chazi_shangcheng", "Layer13"},      // fork
    {"panzi_shangcheng", "Layer18"},      // plate
    {"shaozi_shangcheng", "Layer11"},     // spoon
    {"kafeibei_shangcheng", "Layer15"},   // coffee cup
    {"gaojiaobei_shangcheng", "Layer19"}, // stemmed glass
    {"zhuobu_shangcheng", "Layer16"},     // tablecloth
    {"yizi_shangcheng", "Layer17"},       // chair
    {"hua_shangcheng", "Layer29"},        // flowers
}};

// The good of that node name on the list, or null for anything else.
inline const Good* goodOnList(std::string_view node) {
    for (const Good& g : kShoppingList) {
        if (g.node == node) return &g;
    }
    return nullptr;
}

// The tick of a good in the paper list: "_" and the good's node name.
inline std::string tickOf(std::string_view node) { return "_" + std::string(node); }

} // namespace shop
