#include "engine/graphics/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Pictures.h"

namespace engine {

namespace {

// The asset root's atlas index; an empty one when there is none or it is faulty.
AtlasIndex atlasIndexOfRoot() {
    if (!assetExists(kAtlasIndexFile)) return {};
    auto text = readAssetText(kAtlasIndexFile, "atlas");
    if (!text) return {};
    std::string problem;
    auto index = decodeAtlasIndex(*text, problem);
    if (!index) {
        log(LogPriority::Warning, "atlas", "\"%s/%s\": %s; every picture loads from its own file",
            assetRoot().c_str(), kAtlasIndexFile, problem.c_str());
        return {};
    }
    return *index;
}

} // namespace

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::texture(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second.get();
    Texture* t = Texture::createFromFile(file);
    if (!t) return nullptr;
    textures_[file] = t;
    t->prepare();
    return t;
}

void TextureCache::remove(const std::string& file) { textures_.erase(file); }

void TextureCache::clear() { textures_.clear(); }

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, texture] : textures_) total += texture->gpuBytes();
    return total;
}

std::size_t TextureCache::pixelBytes() const {
    std::size_t total = 0;
    for (const auto& [name, texture] : textures_) total += texture->pixelBytes();
    return total;
}

void TextureCache::installPictureLoader() {
    Pictures::shared().setLoader([this](const std::string& name) -> Texture* {
        Texture* t = texture(name);
        if (t) t->retain(); // the loader hands out a retained texture
        return t;
    });
    Pictures::shared().setAtlases(atlasIndexOfRoot());
}

} // namespace engine
