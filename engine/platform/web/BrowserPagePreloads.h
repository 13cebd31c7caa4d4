#pragma once
// Picture files read ahead of need in a browser (TextureCache::preload; the
// desktop's are in engine/graphics/PagePreloads.h): the browser's own
// decoder (createImageBitmap, on its threads, off our frame) decodes each
// file and crops it into bands; each frame then sends at most one band of
// kBytesPerFrame to the GPU, so the frames of the zoom into a house carry
// the work and the frame that builds the room finds its pages ready.
//
// The pixels are what the usual way gives: premultiplied by the browser
// with the same rounding, no colour conversion. A file the browser cannot
// decode, or one asked for before the browser is done with it, is left to
// the usual way (which says what is wrong with a broken file).

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Ptr.h"
#include "engine/graphics/Texture.h"

namespace engine {

class PagePreloads {
public:
    // Pixels sent to the GPU a frame: a quarter of a 2048 x 2048 page.
    static constexpr std::size_t kBytesPerFrame = 4u * 1024 * 1024;

    PagePreloads() = default;
    PagePreloads(const PagePreloads&) = delete;
    PagePreloads& operator=(const PagePreloads&) = delete;
    ~PagePreloads() { clear(); }
    // Forgets every file under way (the browser drops what it decoded).
    void clear();

    // Asks the browser to decode the asset root's file `file` unless it is under way.
    void start(const std::string& file);
    bool pending(const std::string& file) const { return files_.contains(file); }
    // The file's texture now, all its bands sent, when the browser has
    // decoded it; null otherwise (the caller loads it the usual way).
    Ptr<Texture> finish(const std::string& file);
    // A frame's share: sends the next band of a decoded file. Returns the
    // file and its texture once one is complete, for the cache to hold.
    std::optional<std::pair<std::string, Ptr<Texture>>> step();

private:
    struct File {
        int decode = 0;        // the browser's number for its decoding
        Ptr<Texture> texture;  // made once the browser knows the size
        int bandsSent = 0;
    };
    using Files = std::map<std::string, File, std::less<>>;
    // Whether the file is decoded, its texture made; false while it decodes
    // (`failed`: it cannot be had this way).
    bool decoded(const std::string& file, File& f, bool& failed);
    // Sends up to `bands` more of the file's bands; true once all are sent.
    bool send(File& f, int bands);
    // Drops the file; its texture, when it is complete.
    Ptr<Texture> forget(Files::iterator it, bool complete);

    Files files_;
};

} // namespace engine
