#pragma once
// Loads a layout drawn for the 1024 x 768 design canvas and fits it to the
// window: one of five scale modes, then a position keyword.

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class GameReaderManager {
public:
    // Scale modes: 0 small scale, 1 big scale, 2 width / 1024, 3 height / 768,
    // 4 width and height separately (stretched); any other keeps the file's.
    // Positions: "center", "bottom", "bottom_left", "right_center",
    // "left_center"; any other keeps the file's. Returns the root,
    // autoreleased and not yet added anywhere, or null when the file cannot
    // be loaded (the loader logs why).
    static engine::Node* getNodeReaderFile(const char* file, const char* position, int mode);
    // The direct child named `name`, or null.
    static engine::Node* getNodeFromParent(engine::Node* parent, const char* name);
    // The direct child named `name` if it is a sprite, else null.
    static engine::Sprite* getSpriteFromParent(engine::Node* parent, const char* name);
    // Scales and places an already loaded root (the part after loading).
    static void fitToWindow(engine::Node* root, const char* position, int mode);
};
