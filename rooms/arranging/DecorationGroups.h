#pragma once
// The eleven kinds of decoration of the party room, as its layouts hold
// them. Each group is a node of the scenery or the table layout; per place
// it holds a block of consecutive tags: the default decoration (the block's
// base) and its variants after it, and a placement spot. A variant's offset
// from its block's base is the same in every block.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/NameTypes.h"
#include "engine/scene/Node.h"

enum class DecorationLayout { Scenery, Table };

struct DecorationGroup {
    const char* name;                       // the group node, a child of its layout's root
    DecorationLayout layout;
    int categoryIndex;                      // its entry in the category strip
    const char* stripPicture;               // that entry's picture
    int listType;                           // 1 to 11: the item list of the group
    assets::Frames itemPictures;            // the item list's pictures, "%d" from 1
    std::vector<int> spots;                 // placement spot tags, one per place
    std::vector<int> bases;                 // default decoration tags, one per place
    std::span<const char* const> variants;  // names of the first place's variants, in list order
    std::vector<int>* remembered;           // the run's list of what the decorating room left shown
    int partyZOrder;                        // its drawing order in the party (0: as laid out)
    bool nested = false;                    // "shu": its decorations are trees whose parts are touched

    int entries() const { return itemPictures.count; }
    // The rack's picture of entry n (from 1).
    std::string itemPicture(int n) const;
    // What every rack picture's name of the group contains: "_hua" for "_hua%d_buzhi.png".
    std::string marker() const;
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
