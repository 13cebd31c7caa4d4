#pragma once
// Picture files decoded ahead of need, off the frame: for the pages of the
// room a player is about to enter (TextureCache::preload). On the desktop
// the files decode on another thread, one after another: the next once the
// last is on the GPU, so that one page's pixels at a time keep the
// session's memory within its budget. Where the window has a loader context
// (render/GpuLoader.h) that thread sends the page to the GPU too, and the
// frame only adopts the finished texture; otherwise a frame sends at most
// kBytesPerFrame of its pixels, so the frames of the zoom into a house carry
// the work. Either way the frame that builds the room finds its pages
// ready. In a browser, without threads, the browser's own decoder does it
// (engine/platform/web/BrowserPagePreloads.h).

#include <cstddef>
#include <cstdint>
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
    // A frame's share: takes the next decoded file further, in GPU room
    // that `roomFor` may lend it (a GL texture of its size given up by
    // another, or 0). Where the window has a loader context, the file is
    // sent there and the frame adopts what was sent; otherwise the frame
    // sends a part of it. Returns the file and its texture once one is
    // complete, for the cache to hold.
    std::optional<std::pair<std::string, Ptr<Texture>>> step(const std::function<std::uint32_t(int, int)>& roomFor = {});

private:
    // What the loader context made of a file: its GL texture (0: none
    // made), shared with the window's context of generation `generation`.
    struct Sent {
        std::uint32_t glName = 0;
        std::uint32_t generation = 0;
    };
    // Reads and decodes the file; nullopt when it does not decode. Logs
    // nothing (another thread): a file that fails is loaded again the usual
    // way, which logs.
    static std::optional<Image> decode(const std::string& path);
    // Sends the pixels on the loader context of the window's context of
    // generation `generation`, into `room` if not 0; the pixels go with the
    // thread that sent them, off the frame.
    static Sent send(Image pixels, std::uint32_t room, std::uint32_t generation);

    struct File {
        std::string path;
        bool started = false;
        std::future<std::optional<Image>> pixels; // while decoding
        std::future<Sent> sent;                   // while sent on the loader context
        int width = 0;
        int height = 0;
        Ptr<Texture> texture; // made once sent, or with the pixels to send a part a frame
    };
    // Starts decoding the next file waiting, unless one is under way.
    void launchNext();
    // The file's texture from what the loader context sent, if that was for
    // the window's context now.
    static void adopt(const std::string& file, File& f);

    std::map<std::string, File, std::less<>> files_;
};

} // namespace engine
#endif
