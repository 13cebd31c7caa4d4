#include "engine/graphics/TextureCache.h"

#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Pictures.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::texture(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second.get();
    auto image = readPngAsset(file);
    if (!image) return nullptr;
    Texture* t = Texture::create(std::move(*image), file);
    textures_[file] = t;
    return t;
}

void TextureCache::remove(const std::string& file) { textures_.erase(file); }

void TextureCache::clear() { textures_.clear(); }

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, texture] : textures_) {
        total += static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4;
    }
    return total;
}

void TextureCache::installPictureLoader() {
    Pictures::shared().setLoader([this](const std::string& name) -> Texture* {
        Texture* t = texture(name);
        if (t) t->retain(); // the loader hands out a retained texture
        return t;
    });
}

} // namespace engine
