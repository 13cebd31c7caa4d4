/*
 * Resolves picture names to a texture and a rectangle, first from cache_, then from an atlas page,
 * then from the picture's own file. setAtlases fills pages_ and placements_, pages load through
 * loader_ when one of their pictures is first wanted, and find caches what it gets. preload and
 * keep go through hold, which finds each picture and extends how long it counts as held. uses
 * reports what the cache and the pages refer to, and forget drops chosen textures from both.
 */
#include "engine/graphics/Pictures.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* kTag = "engine";
}

std::vector<std::string> numberedPictureNames(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        char buf[256];
        // The pattern must take exactly one int: "a_%02d.png" from 1 to 3 gives a_01.png to
        // a_03.png. A name over 255 characters is cut, and first above last gives an empty list.
        std::snprintf(buf, sizeof buf, pattern, i);
        names.emplace_back(buf);
    }
    return names;
}

Pictures& Pictures::shared() {
    static Pictures instance;
    return instance;
}

void Pictures::setAtlases(const AtlasIndex& index) {
    // Cached pictures may point into the old pages, so they go before the pages do, those given to
    // add included.
    clear();
    pages_.clear();
    placements_.clear();
    for (const AtlasPage& page : index.pages) {
        const Size size{static_cast<float>(page.width), static_cast<float>(page.height)};
        for (const AtlasFrame& f : page.frames) {
            // The index counts rows from the top; rectangles here from the bottom.
            const Rect rect{static_cast<float>(f.x), static_cast<float>(page.height - f.y - f.height),
                            static_cast<float>(f.width), static_cast<float>(f.height)};
            // pages_.size() is the index this page gets when it is pushed below. A picture at y
            // 100 and 50 high on a page 1000 high lands at y 850.
            placements_[f.picture] = Placement{pages_.size(), rect};
        }
        pages_.push_back(Page{page.file, size, nullptr, false});
    }
}

void Pictures::add(const std::string& name, Texture* texture, std::optional<Rect> rect) {
    if (!texture) return;
    // Replaces any earlier entry of that name, and find returns it ahead of an atlas placement.
    cache_[name] = Found{Picture{Ptr<Texture>(texture), rect.value_or(Rect{{0, 0}, texture->size()})}, 0, true};
}

Texture* Pictures::pageTexture(Page& page) {
    // Without a loader the page is not marked failed, so one set later still gets its try.
    if (page.texture || page.failed || !loader_) return page.texture.get();
    Ptr<Texture> texture = loader_(page.file);
    if (texture) texture->release(); // the loader's reference; the Ptr holds one
    if (!texture) { // the loader has logged why
        log(LogPriority::Debug, kTag, "atlas page \"%s\" cannot be had; its pictures load from their own files",
            page.file.c_str());
    } else if (texture->size() != page.size) {
        log(LogPriority::Warning, kTag,
            "atlas page \"%s\": %dx%d pixels, but the index says %gx%g; its pictures load from their own files",
            page.file.c_str(), texture->width(), texture->height(), page.size.width, page.size.height);
    } else {
        page.texture = texture;
        return texture.get();
    }
    // Remembered until clear(), so the page's other pictures neither ask the loader again nor
    // repeat the log line.
    page.failed = true;
    return nullptr;
}

std::optional<Picture> Pictures::find(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.picture;
    if (auto at = placements_.find(name); at != placements_.end()) {
        // When the page cannot be had, the search goes on to the picture's own file.
        if (Texture* page = pageTexture(pages_[at->second.page])) {
            return cache_[name].picture = Picture{Ptr<Texture>(page), at->second.rect};
        }
    }
    if (!loader_) {
        log(LogPriority::Warning, kTag, "picture \"%s\": not found (no picture loader)", name.c_str());
        return std::nullopt;
    }
    Texture* texture = loader_(name);
    // A miss is not cached: the next find of this name asks the loader again.
    if (!texture) return std::nullopt; // the loader has logged why
    // The Ptr must take its reference before the release below, or the texture could be freed in
    // between.
    cache_[name].picture = Picture{Ptr<Texture>(texture), Rect{{0, 0}, texture->size()}};
    texture->release(); // the cache holds it now
    return cache_[name].picture;
}

bool Pictures::hold(const std::vector<std::string>& names, unsigned through) {
    bool all = true;
    for (const std::string& name : names) {
        if (!find(name)) {
            // The remaining names are still loaded and held; only the result tells that one is
            // missing.
            all = false;
            continue;
        }
        unsigned& held = cache_[name].heldThrough;
        // The longer hold wins, so a preload cannot shorten what keep has set.
        held = std::max(held, through);
    }
    return all;
}

// Called at scene change 5, this holds through 6; at 7 uses no longer counts it as held on this
// account.
bool Pictures::preload(const std::vector<std::string>& names) {
    // Made while the next screen is built (the running one still runs) or
    // while a screen runs: held until the scene after the next takes over.
    return hold(names, sceneChanges_ + 1);
}

bool Pictures::preloadSequence(const char* pattern, int first, int last) {
    return preload(numberedPictureNames(pattern, first, last));
}

bool Pictures::keep(const std::vector<std::string>& names) { return hold(names, kForever); }

std::optional<Size> Pictures::listedSize(const std::string& name) const {
    // Answers from the index alone, without loading anything; pictures given to add are not
    // listed.
    const auto at = placements_.find(name);
    if (at == placements_.end()) return std::nullopt;
    return at->second.rect.size;
}

std::string Pictures::pageOf(const std::string& name) const {
    const auto at = placements_.find(name);
    return at == placements_.end() ? std::string() : pages_[at->second.page].file;
}

std::vector<std::string> Pictures::pagesOfAtlas(const std::string& atlas) const {
    // The closing dash keeps "title" from matching atlas-title2-1.png.
    const std::string prefix = "atlas-" + atlas + "-";
    std::vector<std::string> files;
    for (const Page& page : pages_) {
        if (page.file.starts_with(prefix)) files.push_back(page.file);
    }
    return files;
}

std::map<const Texture*, Pictures::Use> Pictures::uses() const {
    std::map<const Texture*, Use> uses;
    for (const auto& [name, found] : cache_) {
        // Pictures on one page share an entry, and a single held one marks the whole texture held.
        // Three cached pictures plus the page's own Ptr make four references.
        Use& use = uses[found.picture.texture.get()];
        ++use.references;
        use.held = use.held || found.added || found.heldThrough >= sceneChanges_;
    }
    for (const Page& page : pages_) {
        if (page.texture) ++uses[page.texture.get()].references;
    }
    return uses;
}

void Pictures::forget(const std::set<const Texture*>& textures) {
    // Holds go with the entries, so a forgotten picture has to be kept or preloaded anew.
    std::erase_if(cache_, [&](const auto& entry) { return textures.contains(entry.second.picture.texture.get()); });
    for (Page& page : pages_) {
        // failed stays false, so the next find on this page loads it again.
        if (textures.contains(page.texture.get())) page.texture = nullptr;
    }
}

void Pictures::clear() {
    cache_.clear();
    for (Page& page : pages_) {
        page.texture = nullptr;
        // Gives pages that failed another try; placements_ stays, so atlas pictures are still
        // found by name.
        page.failed = false;
    }
}

} // namespace engine
