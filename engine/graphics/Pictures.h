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
//
// Over a session: at each change of scene the stage lets go of what nothing
// uses any more (TextureCache::afterFrame). A picture loaded from a file
// stays while anything alive holds its texture (a sprite, an emitter, an
// animation waiting to restore it), while it was preloaded for the screen
// now running (preloads made since the scene before it took over: while a
// screen is built the old one still runs), and for the whole run when kept
// (keep(): what many screens show). Anything else is forgotten with its
// texture and loads again, from its page or file, when next asked for.
// Pictures registered with add() are never forgotten.

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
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
    // Loads the named pictures now and holds them for the screen being built
    // (see the top of this file); a missing one logs as find does. False when
    // any is missing.
    bool preload(const std::vector<std::string>& names);
    // The pictures numberedPictureNames gives.
    bool preloadSequence(const char* pattern, int first, int last);
    // Loads the named pictures now and holds them for the rest of the run:
    // for what most screens show, so that it is never read twice.
    bool keep(const std::vector<std::string>& names);
    // The size the atlas index gives the named picture, or nullopt for a
    // picture no atlas holds. Known even when the picture cannot be had: what
    // shows it keeps its size, and so its touch area.
    std::optional<Size> listedSize(const std::string& name) const;
    // The atlas page file holding the named picture, or empty for a picture
    // no atlas holds.
    std::string pageOf(const std::string& name) const;
    // The page files of the named atlas ("atlas-NAME-1.png", ...), in order.
    std::vector<std::string> pagesOfAtlas(const std::string& atlas) const;
    // Forgets every picture and page (the next find loads again); the loader
    // and the atlas index stay.
    void clear();

    // ---- letting go (TextureCache::afterFrame) ------------------------------
    struct Use {
        int references = 0; // held by the pictures and pages found
        bool held = false;  // preloaded for the running screen, kept, or added
    };
    // A scene has changed: preloads made before the scene it replaced took
    // over are held no more.
    void sceneChanged() { ++sceneChanges_; }
    // The textures of the pictures found, with the references this holds to
    // each and whether any of their pictures is held.
    std::map<const Texture*, Use> uses() const;
    // Forgets the pictures and pages of these textures: the next find loads
    // them again.
    void forget(const std::set<const Texture*>& textures);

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

    struct Found {
        Picture picture;
        // The last scene change (by count) it is held through: for a
        // preload the next one, when the screen being built takes over; for
        // keep() every one; for a plain find none.
        unsigned heldThrough = 0;
        bool added = false; // registered by add(): no file to load it again from
    };
    static constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

    bool hold(const std::vector<std::string>& names, unsigned through);

    Loader loader_;
    std::vector<Page> pages_;
    std::map<std::string, Placement, std::less<>> placements_;
    std::map<std::string, Found, std::less<>> cache_;
    unsigned sceneChanges_ = 1; // from 1: a plain find (held through 0) is never held
};

} // namespace engine
