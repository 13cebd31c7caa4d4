#pragma once
// The witch's shopping list: the ten goods, each with its tick on the paper
// list and the bone that shows it in her basket (the names are declared
// with the shop's assets, in one order).

#include <optional>
#include <string_view>

#include "assets/shopping/names.h"

namespace shop {

// The place of a good on the list, or none for anything else on the shelves.
inline std::optional<std::size_t> placeOnList(std::string_view node) {
    for (std::size_t i = 0; i < assets::kListGoodNodes.size(); ++i) {
        if (assets::kListGoodNodes[i] == node) return i;
    }
    return std::nullopt;
}

} // namespace shop
