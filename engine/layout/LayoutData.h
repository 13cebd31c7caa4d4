#pragma once
// A layout as stored in a ".csb" file: a tree of node descriptions in
// depth-first order (a node, then each child's subtree in child order).
// Decoded by LayoutDecoder, turned into nodes by LayoutBuilder, printed by
// the asset tool. The format is described in docs/formats.md.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

enum class LayoutClass : std::uint8_t { Node = 0, Sprite = 1 };
inline constexpr int kLayoutClassCount = 2;

// The class's name in sources, dumps and messages ("node", "sprite").
std::string_view layoutClassName(LayoutClass kind);

struct LayoutNode {
    LayoutClass kind = LayoutClass::Node;
    std::string name;
    std::string picture; // sprites only
    int tag = -1;
    int z = 0;
    Vec2 position;
    Vec2 anchor;
    Size size; // nodes only; a sprite takes its picture's size
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    bool visible = true;
    bool flipX = false, flipY = false;
    std::uint8_t opacity = 255;
    Color3 color;
    std::uint32_t childCount = 0;
};

struct LayoutData {
    std::vector<LayoutNode> nodes; // depth first; nodes[0] is the root
};

} // namespace engine
