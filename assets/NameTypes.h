#pragma once
// What the asset names are in C++. Each asset folder declares its names in
// its own names.py; the build turns that file into the header
// "assets/<folder>/names.h" (constants in namespace `assets`) and all of
// them into "assets/catalog.h" (`kCatalog`, which the asset check walks).
// How to declare names: docs/art.md, "Making assets".

#include <string_view>

namespace assets {

// A numbered sequence of pictures: `pattern` holds one "%d", frames count
// from 1 to `count`.
struct Frames {
    const char* pattern;
    int count;
};

// The sorts of declaration, with what each stands for in the asset root.
enum class Kind {
    Picture,           // a PNG
    Frames,            // a PNG sequence: `name` is its pattern, frames 1 to `count`
    Layout,            // a ".csb"
    Animation,         // name + ".ExportJson"
    PlatformParticles, // base name + "_android.plist"
    Particles,         // a ".plist" used as named
    Shader,            // GLSL source text
    Sound,             // an effect (".mp3" or ".wav")
    Music,             // a looping track (".mp3")
    PagePicture,       // an SVG the web page shows itself, outside the game
    Node,              // a node of the layout `within`; `name` is its path ("parent/child")
    Bone,              // a bone of the animation `within`
    Movement,          // a movement of the animation `within`
};

struct Entry {
    std::string_view name;
    Kind kind;
    int count = 1;               // frames of a sequence
    std::string_view within;     // the layout or animation of a node, bone or movement
    std::string_view file;       // its file in the asset root; empty for a sequence and a name inside a file
    std::string_view declaredIn; // "assets/<folder>/names.py:LINE"
};

} // namespace assets
