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

constexpr auto kDecoding = std::launch::async;

template <typename T>
bool ready(const std::future<T>& pixels) {
    return pixels.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

} // namespace

std::optional<PagePreloads::Decoded> PagePreloads::decode(const std::string& path) {
    std::string error;
    const auto bytes = readWholeFile(path, error);
    std::optional<Image> image = bytes ? png::decode(asBytes(*bytes), error) : std::nullopt;
    if (!image) return std::nullopt;
    Decoded decoded;
    decoded.width = image->width;
    decoded.height = image->height;
    std::uint32_t name = 0;
    decoded.generation = gpu::onLoader([&] { name = Texture::makeGlTextureOf(*image); });
    if (decoded.generation == 0 || name == 0) {
        decoded.generation = 0;
        decoded.pixels = std::move(*image);
    } else {
        decoded.glName = name;
    }
    return decoded;
}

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
            f.pixels = std::async(kDecoding, decode, f.path);
            f.started = true;
            return;
        }
    }
}

Texture* PagePreloads::textureOf(const std::string& file, File& f) {
    if (!f.started) { // wanted before its turn
        f.pixels = std::async(kDecoding, decode, f.path);
        f.started = true;
    }
    if (!f.texture && f.pixels.valid()) {
        std::optional<Decoded> decoded = f.pixels.get();
        if (decoded && decoded->glName) {
            // Made for the window's context of then: adopted if that is still the one.
            if (decoded->generation == gpu::generation()) {
                f.texture = Texture::adoptFromGpu(file, decoded->width, decoded->height, decoded->glName);
            }
        } else if (decoded) {
            f.texture = Texture::createFromFile(file, std::move(decoded->pixels));
        }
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
