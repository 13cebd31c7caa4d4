/*
 * Carries picture files from disk to finished textures, mostly off the calling thread. start
 * queues a file, launchNext begins a decode, step moves one ready file along per call, and finish
 * forces a file through at once. A started entry's stage shows in its futures: pixels valid means
 * decoding or decoded, sent valid means being sent, neither means its texture is ready or partly
 * sent. The threads work on their own copies of path and pixels, so files_ needs no lock.
 */
#include "engine/graphics/PagePreloads.h"

#include <chrono>

#include "engine/base/AssetRoot.h"
#include "engine/base/WholeFile.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/PngCodec.h"
#include "engine/render/GpuContext.h"
#include "engine/render/GpuLoader.h"

namespace engine {

namespace {

// The default policy could defer the work to get(), which would then decode within the frame. A
// future from std::async also waits in its destructor, which is what makes clear() wait.
constexpr auto kDecoding = std::launch::async;

template <typename T>
bool ready(const std::future<T>& pixels) {
    return pixels.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

} // namespace

std::optional<Image> PagePreloads::decode(const std::string& path) {
    std::string error;
    const auto bytes = readWholeFile(path, error);
    return bytes ? png::decode(asBytes(*bytes), error) : std::nullopt;
}

PagePreloads::Sent PagePreloads::send(Image pixels, std::uint32_t room, std::uint32_t generation) {
    Sent sent{0, generation};
    // glName stays 0 if no texture is made, and adopt then leaves the file without one.
    gpu::onLoader(generation, [&] { sent.glName = Texture::makeGlTextureOf(pixels, room); });
    return sent;
}

void PagePreloads::start(const std::string& file) {
    if (pending(file) || !isPlainName(file)) return;
    files_[file].path = assetRoot() + "/" + file;
    launchNext();
}

void PagePreloads::launchNext() {
    // An entry stays started until it is erased, so it blocks the others through sending too. The
    // next one is picked in name order, not in the order of the start calls.
    for (const auto& [file, f] : files_) {
        if (f.started) return; // one at a time, until it is on the GPU
    }
    for (auto& [file, f] : files_) {
        if (!f.started) {
            f.pixels = std::async(kDecoding, decode, f.path);
            f.started = true;
            return;
        }
    }
}

void PagePreloads::adopt(const std::string& file, File& f) {
    const Sent sent = f.sent.get();
    // A GL name means something only in the context generation it was made for; after a change it
    // must not be adopted.
    if (sent.glName && sent.generation == gpu::generation()) {
        f.texture = Texture::adoptFromGpu(file, f.width, f.height, sent.glName);
    }
}

Ptr<Texture> PagePreloads::finish(const std::string& file) {
    const auto it = files_.find(file);
    if (it == files_.end()) return nullptr;
    File& f = it->second;
    // Starts alongside any file already under way, since the caller needs this one now.
    if (!f.started) { // wanted before its turn
        f.pixels = std::async(kDecoding, decode, f.path);
        f.started = true;
    }
    // get() blocks until the decode ends. With neither future valid, step has already made the
    // texture and prepare sends what remains.
    if (f.pixels.valid()) {
        std::optional<Image> image = f.pixels.get();
        if (image) f.texture = Texture::createFromFile(file, std::move(*image));
    } else if (f.sent.valid()) {
        adopt(file, f);
    }
    // Copied out first, because erasing the entry destroys f.
    Ptr<Texture> texture = f.texture;
    files_.erase(it);
    if (texture) texture->prepare();
    return texture;
}

std::optional<std::pair<std::string, Ptr<Texture>>> PagePreloads::step(
    const std::function<std::uint32_t(int, int)>& roomFor) {
    // Once a finished or failed entry has been erased, the next waiting file gets its start here.
    launchNext();
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        File& f = it->second;
        if (!f.started || (f.pixels.valid() && !ready(f.pixels)) || (f.sent.valid() && !ready(f.sent))) {
            continue; // waiting, decoding or being sent
        }
        if (f.pixels.valid()) { // decoded: to be sent
            std::optional<Image> image = f.pixels.get();
            if (!image) { // did not decode: left to the usual way
                files_.erase(it);
                return std::nullopt;
            }
            f.width = image->width;
            f.height = image->height;
            const std::uint32_t room = roomFor ? roomFor(f.width, f.height) : 0;
            if (gpu::hasLoader()) {
                // get() above emptied pixels, so from now on only sent is valid and a later call
                // adopts the result.
                f.sent = std::async(kDecoding, send, std::move(*image), room, gpu::generation());
                return std::nullopt;
            }
            f.texture = Texture::createFromFile(it->first, std::move(*image));
            f.texture->useGpuRoom(room);
        } else if (f.sent.valid()) {
            adopt(it->first, f);
        }
        if (!f.texture) { // not sent (the window's context went meanwhile): left to the usual way
            files_.erase(it);
            return std::nullopt;
        }
        // A 2048 x 2048 page holds 16 MB, so at 4 MB a call it takes four.
        if (!f.texture->prepareSome(kBytesPerFrame)) return std::nullopt; // more next frame
        std::pair<std::string, Ptr<Texture>> done{it->first, f.texture};
        files_.erase(it);
        return done;
    }
    return std::nullopt;
}

} // namespace engine
