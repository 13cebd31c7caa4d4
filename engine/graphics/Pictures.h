#pragma once
// The one place where a picture name becomes a texture and a rectangle in
// it. Game code, layouts, animations and particle files name pictures by
// plain file name ("bg_start.png"); whether the picture is a file of its own
// or a rectangle of an atlas page is decided here alone.
//
// A loader (installed by the platform, see TextureCache) turns a file name
// into a texture. With an atlas index (AtlasIndex.h) a picture the index
// lists is a rectangle of its page, and the page is loaded, once, when the
// first of its pictures is asked for. A picture no atlas holds, or one whose
// page cannot be had, loads from its own file. Results are cached.
//
// Preloading: a screen or room calls preload() (or preloadSequence()) when
// it is built for the pictures it shows only later, such as the frames of a
// frame animation, so that no frame has to decode a file when it first
// shows one. With a GL context current a loaded picture is on the GPU at
// once (TextureCache), so preloading leaves nothing for the first draw.
//     Pictures::shared().preloadSequence("chahu%d_fangzi1_xuanze.png", 1, 8);
// Particle effects preload their picture with ParticleSystem::preload.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct Picture {
    Ptr<Texture> texture;
    Rect rect; // in pixels, origin bottom-left of the texture
};

// The names of a printf pattern with one %d, numbered first..last
// ("chahu%d_fangzi1_xuanze.png", 1, 3: chahu1_..., chahu2_..., chahu3_...).
std::vector<std::string> numberedPictureNames(const char* pattern, int first, int last);

class Pictures {
public:
    // Returns a new, retained texture for the named file, or null when it
    // is missing or unreadable (the loader logs why).
    using Loader = std::function<Texture*(const std::string& name)>;

    static Pictures& shared();

    void setLoader(Loader loader) { loader_ = std::move(loader); }
    // Pictures on atlas pages from now on (an empty index: none). Forgets
    // every picture found so far.
    void setAtlases(const AtlasIndex& index);
    // Registers a picture by name (used by code-made pictures and tests).
    void add(const std::string& name, Texture* texture, std::optional<Rect> rect = std::nullopt);
    // The named picture, loading it on first use; nullopt when it cannot be had.
    std::optional<Picture> find(const std::string& name);
    // Loads the named pictures now (see the top of this file); a missing one
    // logs as find does. False when any is missing.
    bool preload(const std::vector<std::string>& names);
    // The pictures numberedPictureNames gives.
    bool preloadSequence(const char* pattern, int first, int last);
    // The atlas page file holding the named picture, or empty for a picture
    // no atlas holds.
    std::string pageOf(const std::string& name) const;
    // Forgets every picture and page (the next find loads again); the loader
    // and the atlas index stay.
    void clear();

private:
    struct Placement {
        std::size_t page;
        Rect rect; // origin bottom-left of the page
    };
    struct Page {
        std::string file;
        Size size;
        Ptr<Texture> texture;
        bool failed = false; // tried and could not be had: its pictures load from their files
    };

    Texture* pageTexture(Page& page);

    Loader loader_;
    std::vector<Page> pages_;
    std::map<std::string, Placement, std::less<>> placements_;
    std::map<std::string, Picture, std::less<>> cache_;
};

} // namespace engine
