#pragma once
// The one place where a picture name becomes a texture and a rectangle in
// it. Pictures are found by plain name; a loader (installed by the platform)
// turns a name into a texture the first time it is asked for, and the result
// is cached. Packing pictures into atlases later only changes this file.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct Picture {
    Ptr<Texture> texture;
    Rect rect; // in pixels, origin bottom-left of the texture
};

class Pictures {
public:
    // Returns a new, retained texture for the named file, or null when it
    // is missing or unreadable (the loader logs why).
    using Loader = std::function<Texture*(const std::string& name)>;

    static Pictures& shared();

    void setLoader(Loader loader) { loader_ = std::move(loader); }
    // Registers a picture by name (used by atlases, code-made pictures and tests).
    void add(const std::string& name, Texture* texture, std::optional<Rect> rect = std::nullopt);
    // The named picture, loading it on first use; nullopt when it cannot be had.
    std::optional<Picture> find(const std::string& name);
    // Forgets every picture (the next find loads again).
    void clear();

private:
    Loader loader_;
    std::map<std::string, Picture, std::less<>> cache_;
};

} // namespace engine
