#include "engine/graphics/Pictures.h"

#include "engine/base/Log.h"

namespace engine {

Pictures& Pictures::shared() {
    static Pictures instance;
    return instance;
}

void Pictures::add(const std::string& name, Texture* texture, std::optional<Rect> rect) {
    if (!texture) return;
    cache_[name] = Picture{Ptr<Texture>(texture), rect.value_or(Rect{{0, 0}, texture->size()})};
}

std::optional<Picture> Pictures::find(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (!loader_) {
        log(LogPriority::Warning, "engine", "picture \"%s\": not found (no picture loader)", name.c_str());
        return std::nullopt;
    }
    Texture* texture = loader_(name);
    if (!texture) return std::nullopt; // the loader has logged why
    add(name, texture);
    texture->release(); // the cache holds it now
    return cache_[name];
}

void Pictures::clear() { cache_.clear(); }

} // namespace engine
