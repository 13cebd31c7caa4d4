#pragma once
// The node tree as JSON on one line, for scripted runs and tests. Each node
// is an object:
//   class, name, tag, visible, opacity (0..255), z (local z-order),
//   box {x, y, width, height} (world bounding box, window coordinates),
//   actions (running action count), picture (sprites only: picture name,
//   empty when made from a texture), children (in drawing order).
// Node kinds with more to say (skeletal animations: animation, movement,
// bones) add their fields through a dump extension.

#include <functional>
#include <string>

#include "engine/headless/JsonWriter.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;

// Writes extra fields into the node's open object; called for every node,
// so it checks the node's kind itself and writes nothing for other kinds.
using DumpExtension = std::function<void(const Node& node, JsonWriter& out)>;

// Adds an extension for the rest of the process; extensions run in the
// order they were added, after the standard fields and before children.
void addDumpExtension(DumpExtension extension);

// Writes `box` as the field "box": {x, y, width, height}.
void writeBox(JsonWriter& out, const Rect& box);

// The subtree of `root` as one line of JSON; "null" when root is null.
std::string dumpScene(const Node* root);

} // namespace engine
