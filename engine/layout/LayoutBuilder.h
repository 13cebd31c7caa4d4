#pragma once
// Turns a decoded layout into a node tree and loads ".csb" files.
//
// The tree carries every stored value: class, name, tag, position, anchor,
// content size (a sprite's is its picture's), scale, rotation, flips,
// visibility, opacity, colour, z-order, picture, and the child order of the
// file. The root is returned autoreleased and without a parent; the caller
// adds it somewhere (or lets the release pool free it).
//
// A picture that cannot be had (missing, unreadable) costs only its node:
// that sprite is built empty (content size 0) with its name and place, and
// the picture loader logs the one line naming the picture.
//
// Failure: a file that cannot be read or decoded builds nothing. It logs one
// line under the tag "layout" naming the file and the problem, and returns
// null, which callers treat as "nothing to show".

#include <string>
#include <string_view>

#include "engine/layout/LayoutData.h"
#include "engine/scene/Node.h"

namespace engine {

// Builds the tree of `layout`; `file` names it in the log line.
Node* buildLayout(const LayoutData& layout, const std::string& file);

// Decodes and builds the layout held in `bytes`.
Node* loadLayout(std::string_view bytes, const std::string& file);

// Reads the layout file of that plain name from the asset root and builds it.
Node* loadLayoutFile(const std::string& file);

} // namespace engine
