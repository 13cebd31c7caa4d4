#pragma once
// The eleven kinds of decoration of the party room, as its layouts hold
// them. Each group is a node of the scenery or the table layout; per place
// it holds a block of consecutive tags: the default decoration (the block's
// base) and its variants after it, and a placement spot. A variant's offset
// from its block's base is the same in every block.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

enum class DecorationLayout { Scenery, Table };

struct DecorationGroup {
    const char* name;           // the group node, a child of its layout's root
    DecorationLayout layout;
    int categoryIndex;          // its entry in the category strip
    const char* stripPicture;   // that entry's picture
    int listType;               // 1 to 11: the item list of the group
    const char* itemPictures;   // the item list's pictures, "%d" from 1
    int entries;                // the item list's length
    std::vector<int> spots;     // placement spot tags, one per place
    std::vector<int> bases;     // default decoration tags, one per place
    const char* variantNodes;   // names of the first place's variants, "%d" from 1
    const char* marker;         // what the item pictures' names contain
    bool nested = false;        // "shu": its decorations are trees whose parts are touched

    // The name formed from a "%d" pattern and n.
    static std::string numbered(const char* pattern, int n);
    // The base of the block holding `tag`: the block whose base it is, the
    // one it lies within, or the last one; none below the first base.
    std::optional<int> blockBaseOf(int tag) const;
    bool isSpot(int tag) const;
    bool isBase(int tag) const;
};

// In list-type order (1 to 11): the order taps are tested in.
const std::array<DecorationGroup, 11>& decorationGroups();
// The group of an item list type (1 to 11), or null.
const DecorationGroup* groupOfListType(int listType);
// The group whose strip picture is `picture`, or null.
const DecorationGroup* groupOfStripPicture(const std::string& picture);
// The group of a category strip index (0 to 10), or null.
const DecorationGroup* groupOfCategory(int categoryIndex);
