#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Pictures.h"

namespace engine {

namespace {

// The asset root's atlas index; an empty one when there is none or it is faulty.
AtlasIndex atlasIndexOfRoot() {
    if (!assetExists(kAtlasIndexFile)) {
        // Not an error (a root may have no atlases), but said: a lost index costs every screen its batches.
        log(LogPriority::Info, "atlas", "\"%s\" has no \"%s\": every picture loads from its own file",
            assetRoot().c_str(), kAtlasIndexFile);
        return {};
    }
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
    if (auto it = textures_.find(file); it != textures_.end()) {
        it->second.lastUsed = sceneChanges_;
        return it->second.texture.get();
    }
    Ptr<Texture> t = preloads_.pending(file) ? preloads_.finish(file) : nullptr;
    if (!t) {
        t = Texture::createFromFile(file);
        if (!t) return nullptr;
        t->useGpuRoom(takeRoom(t->width(), t->height()));
    }
    textures_[file] = Held{t, sceneChanges_};
    t->prepare();
    return t.get();
}

void TextureCache::preload(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (const auto it = textures_.find(file); it != textures_.end()) {
            it->second.lastUsed = sceneChanges_; // wanted next: neither let go nor robbed of its room
        } else {
            preloads_.start(file);
        }
    }
}

void TextureCache::remove(const std::string& file) { textures_.erase(file); }

void TextureCache::clear() {
    textures_.clear();
    preloads_.clear();
}

bool TextureCache::unused(const Texture& texture, const std::map<const Texture*, Pictures::Use>& uses) {
    const auto use = uses.find(&texture);
    const Pictures::Use by = use == uses.end() ? Pictures::Use{} : use->second;
    // One reference is the cache's own; any beyond the pictures' is a user's.
    return !by.held && texture.referenceCount() == 1 + by.references;
}

std::uint32_t TextureCache::takeRoom(int width, int height) {
    if (static_cast<std::size_t>(width) * height * 4 < kRoomWorthTaking) return 0;
    const auto uses = Pictures::shared().uses();
    auto from = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        const Held& held = it->second;
        if (held.texture->width() != width || held.texture->height() != height ||
            held.lastUsed >= sceneChanges_ || !unused(*held.texture, uses)) {
            continue;
        }
        if (from == textures_.end() || held.lastUsed < from->second.lastUsed) from = it;
    }
    if (from == textures_.end()) return 0;
    const std::uint32_t room = from->second.texture->giveUpGpuRoom();
    if (!room) return 0;
    Pictures::shared().forget({from->second.texture.get()});
    textures_.erase(from);
    return room;
}

void TextureCache::afterFrame(bool sceneChanged) {
#ifdef __EMSCRIPTEN__
    // The browser's pages are given their GPU room as the browser hands them over.
    auto done = preloads_.step();
#else
    auto done = preloads_.step([this](int width, int height) { return takeRoom(width, height); });
#endif
    if (done) textures_[done->first] = Held{done->second, sceneChanges_};
    if (!sceneChanged && unused_.empty()) return;
    Pictures& pictures = Pictures::shared();
    if (sceneChanged) pictures.sceneChanged();
    const auto uses = pictures.uses();
    const auto unused = [&uses](const Texture& texture) { return TextureCache::unused(texture, uses); };
    if (sceneChanged) {
        ++sceneChanges_;
        // Unused ones, the most recently used first and of those the largest:
        // a large page kept spares the next page of its size a release and
        // an allocation (takeRoom), and small ones cost little to load again.
        std::vector<std::pair<std::string, Held*>> idle;
        std::size_t kept = 0; // the budget holds what is in use too
        for (auto& [file, held] : textures_) {
            if (unused(*held.texture)) {
                idle.emplace_back(file, &held);
            } else {
                held.lastUsed = sceneChanges_;
                kept += held.texture->gpuBytes();
            }
        }
        std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
            if (a.second->lastUsed != b.second->lastUsed) return a.second->lastUsed > b.second->lastUsed;
            return a.second->texture->gpuBytes() > b.second->texture->gpuBytes();
        });
        // What fits in the budget stays; the rest goes, the first to go last.
        unused_.clear();
        for (const auto& [file, held] : idle) {
            if (kept + held->texture->gpuBytes() <= keptBudget_) {
                kept += held->texture->gpuBytes();
            } else {
                unused_.push_back(file);
            }
        }
    }
    while (!unused_.empty()) {
        const auto it = textures_.find(unused_.back());
        unused_.pop_back();
        if (it == textures_.end() || !unused(*it->second.texture)) continue; // gone, or in use again
        pictures.forget({it->second.texture.get()});
        textures_.erase(it);
        return;
    }
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, held] : textures_) total += held.texture->gpuBytes();
    return total;
}

std::size_t TextureCache::pixelBytes() const {
    std::size_t total = 0;
    for (const auto& [name, held] : textures_) total += held.texture->pixelBytes();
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
