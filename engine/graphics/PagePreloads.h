#pragma once
// Picture files decoded ahead of need, off the frame, and sent to the GPU a
// part each frame: for the pages of the room a player is about to enter
// (TextureCache::preload). On the desktop the files decode on another
// thread, one after another: the next once the last is on the GPU, so that
// one page's pixels at a time keep the session's memory within its budget.
// A frame then sends at most kBytesPerFrame of pixels to the GPU, so the
// frames of the zoom into a house carry the work and the frame that builds
// the room finds its pages ready. In a browser, without threads, the
// browser's own decoder does it (engine/platform/web/BrowserPagePreloads.h).

#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPagePreloads.h"
#else
namespace engine {

class PagePreloads {
public:
    // Pixels sent to the GPU a frame (a quarter of a 2048 x 2048 page, about
    // 3 ms here): the party's three pages in the loading picture's 0.2 s.
    static constexpr std::size_t kBytesPerFrame = 4u * 1024 * 1024;

    ~PagePreloads() { clear(); }
    // Forgets every file under way (waiting for those decoding now).
    void clear() { files_.clear(); }

    // Starts decoding the asset root's file `file` unless it is under way.
    void start(const std::string& file);
    bool pending(const std::string& file) const { return files_.contains(file); }
    // The file's texture now, its decoding waited for and its pixels all
    // sent; null when it was not preloaded or does not decode (the caller
    // then loads it the usual way, which says what is wrong).
    Ptr<Texture> finish(const std::string& file);
    // A frame's share: sends the next part of a decoded file, calling
    // `beforeFirstPart` with its texture before the first. Returns the file
    // and its texture once one is complete, for the cache to hold.
    std::optional<std::pair<std::string, Ptr<Texture>>> step(const std::function<void(Texture&)>& beforeFirstPart = {});

private:
    struct File {
        std::string path;
        bool started = false;
        std::future<std::optional<Image>> pixels;
        Ptr<Texture> texture; // made once the pixels are there
    };
    // Starts decoding the next file waiting, unless one is under way.
    void launchNext();
    // The file's texture, made from its decoded pixels; null when it did not decode.
    Texture* textureOf(const std::string& file, File& f);

    std::map<std::string, File, std::less<>> files_;
};

} // namespace engine
#endif
