#include "engine/graphics/PagePreloads.h"

#include <chrono>

#include "engine/base/AssetRoot.h"
#include "engine/base/WholeFile.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/PngCodec.h"

namespace engine {

namespace {

// The decoded file, or nullopt; nothing is logged here (another thread):
// a file that fails is loaded again the usual way, which logs.
std::optional<Image> decodeFile(const std::string& path) {
    std::string error;
    const auto bytes = readWholeFile(path, error);
    return bytes ? png::decode(asBytes(*bytes), error) : std::nullopt;
}

constexpr auto kDecoding = std::launch::async;

bool ready(const std::future<std::optional<Image>>& pixels) {
    return pixels.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

} // namespace

void PagePreloads::start(const std::string& file) {
    if (pending(file) || !isPlainName(file)) return;
    files_[file].path = assetRoot() + "/" + file;
    launchNext();
}

void PagePreloads::launchNext() {
    for (const auto& [file, f] : files_) {
        if (f.started) return; // one at a time, until it is on the GPU
    }
    for (auto& [file, f] : files_) {
        if (!f.started) {
            f.pixels = std::async(kDecoding, decodeFile, f.path);
            f.started = true;
            return;
        }
    }
}

Texture* PagePreloads::textureOf(const std::string& file, File& f) {
    if (!f.started) { // wanted before its turn
        f.pixels = std::async(kDecoding, decodeFile, f.path);
        f.started = true;
    }
    if (!f.texture && f.pixels.valid()) {
        std::optional<Image> image = f.pixels.get();
        if (image) f.texture = Texture::createFromFile(file, std::move(*image));
    }
    return f.texture.get();
}

Ptr<Texture> PagePreloads::finish(const std::string& file) {
    const auto it = files_.find(file);
    if (it == files_.end()) return nullptr;
    Ptr<Texture> texture = textureOf(file, it->second);
    files_.erase(it);
    if (texture) texture->prepare();
    return texture;
}

std::optional<std::pair<std::string, Ptr<Texture>>> PagePreloads::step(const std::function<void(Texture&)>& beforeFirstPart) {
    launchNext();
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        File& f = it->second;
        if (!f.started || (!f.texture && f.pixels.valid() && !ready(f.pixels))) continue; // waiting, or decoding
        const bool first = !f.texture;
        Texture* texture = textureOf(it->first, f);
        if (!texture) { // did not decode: left to the usual way
            files_.erase(it);
            return std::nullopt;
        }
        if (first && beforeFirstPart) beforeFirstPart(*texture);
        if (!texture->prepareSome(kBytesPerFrame)) return std::nullopt; // more next frame
        std::pair<std::string, Ptr<Texture>> done{it->first, f.texture};
        files_.erase(it);
        return done;
    }
    return std::nullopt;
}

} // namespace engine
