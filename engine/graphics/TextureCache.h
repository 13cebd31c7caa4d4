#pragma once
// Textures of PNG files in the asset root, by plain file name: each file is
// loaded once, on first ask, and kept until removed or, once nothing uses it,
// for as long as the textures nothing uses fit in the kept budget
// (afterFrame). A singleton for the life of the process.
//
// A texture loaded while a GL context is current goes to the GPU at once
// and lets its pixels go (see Texture.h), so what a screen loads while it is
// built costs its first frame nothing.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/graphics/PagePreloads.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture of `file`, owned by the cache; null after one log line
    // naming the file and what is wrong (not a plain name, missing, not a
    // PNG). Failures are not remembered: asking again tries again.
    Texture* texture(const std::string& file);
    // Starts reading these files ahead of need, off the frame (see
    // PagePreloads.h): each frame then sends a part of one to the GPU, and
    // texture() of a file under way waits for it and sends the rest.
    // Files held already are left alone.
    void preload(const std::vector<std::string>& files);
    // Whether the texture of `file` is held now (loaded, or read ahead and sent).
    bool holds(const std::string& file) const { return textures_.contains(file); }
    // Whether `file` is being read ahead now, or held.
    bool readsAhead(const std::string& file) const { return preloads_.pending(file) || holds(file); }
    // Forgets one file, or all; textures still in use stay alive.
    void remove(const std::string& file);
    void clear();
    // The stage calls this every frame, once the release pool is drained:
    // it moves the preloads on, and in a frame where a new scene took over (the old one is freed by now)
    // it finds every texture that nothing holds but the caches and that no
    // picture holds for the running screen or the run (see Pictures.h).
    // Those used most recently stay, as long as together with the textures
    // in use they fit in the kept budget, so that going back to the screen
    // left, or to the one before, decodes nothing, while a room with many
    // pages keeps little else; the rest it lets go, one a frame, those
    // used longest ago first and of those the largest, if still unused, so
    // that no frame pays the driver for freeing them all. What is let go
    // loads again when next asked for.
    void afterFrame(bool sceneChanged);
    // Texture memory (at 4 bytes a pixel) that the cache may hold, in use
    // or not, before it lets unused textures go; 0 lets every unused one go
    // at the next change of scene.
    void setKeptBudget(std::size_t bytes) { keptBudget_ = bytes; }
    std::size_t keptBudget() const { return keptBudget_; }
    // The default: on the street, the last room's pictures as well (a
    // 2048 x 2048 page and more); in a room whose own pages fill it, little
    // else: within the session's memory budget.
    static constexpr std::size_t kDefaultKeptBudget = 56u * 1024 * 1024;
    // Texture memory of the textures held now, at 4 bytes a pixel (what the
    // GPU holds for them, or will once they are drawn).
    std::size_t bytes() const;
    // Of that, the pixels still held in memory by the textures themselves.
    std::size_t pixelBytes() const;

    // Makes Pictures find every picture as the whole PNG file of that name,
    // or as a rectangle of an atlas page when the asset root has an atlas
    // index ("pictures.atlas"; a faulty index logs one line and is left out).
    void installPictureLoader();

private:
    // Whether nothing holds `texture` but the caches, nor a picture for the
    // running screen or the run.
    static bool unused(const Texture& texture, const std::map<const Texture*, Pictures::Use>& uses);
    // Textures this large or larger take the GPU room of one let go (a page).
    static constexpr std::size_t kRoomWorthTaking = 1024u * 1024;
    // For a texture of this size about to be sent: the GPU room (a GL
    // texture's name, see Texture::giveUpGpuRoom) of the unused texture of
    // its size that was last in use before the last change of scene, used
    // longest ago, if any, which is let go; else 0. Sending into room
    // already made costs neither a release nor an allocation.
    std::uint32_t takeRoom(int width, int height);

    struct Held {
        Ptr<Texture> texture;
        unsigned lastUsed = 0; // the scene change (by count) at which it was last in use
    };
    std::map<std::string, Held, std::less<>> textures_;
    PagePreloads preloads_;
    std::vector<std::string> unused_; // files to let go, the next last
    std::size_t keptBudget_ = kDefaultKeptBudget;
    unsigned sceneChanges_ = 0;
};

} // namespace engine
