#pragma once
// `witchparty-assets render FILE --out PNG`: draws a layout, an animation
// at a movement and a moment, or a particle effect after a while, into a
// PNG of the window size, offscreen (OpenGL ES through EGL, no display).
// Pictures are taken from the folder the file is in.

#include <ostream>
#include <string>

#include "engine/math/Geometry.h"

namespace assets_tool {

struct RenderOptions {
    std::string out;      // the PNG to write (must end in ".png")
    std::string movement; // animation: a movement name or index; empty: none (the rest pose)
    float time = 0;       // seconds into the movement, or of the particle effect's run
    int width = 1024;
    int height = 768;
    bool hasBackground = false; // else transparent (additive sparkles then leave no trace)
    engine::Color3 background;
};

// Returns the exit status: 0 written, 1 the file or the drawing failed
// (one line to `err` says why).
int renderFile(const std::string& path, const RenderOptions& options, std::ostream& err);

} // namespace assets_tool
