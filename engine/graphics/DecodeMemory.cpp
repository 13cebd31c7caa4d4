#include "engine/graphics/DecodeMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine::decodememory {

namespace {

// Before every block: how many bytes it holds, padded to keep the block
// aligned as malloc's are.
struct alignas(std::max_align_t) Header {
    std::size_t capacity;
};

Header* headerOf(void* block) { return static_cast<Header*>(block) - 1; }

struct Kept {
    std::mutex mutex;
    std::vector<Header*> blocks; // free, by capacity, smallest first
    std::size_t bytes = 0;
};

// Never destroyed: a preload may still be decoding on its thread while the
// program exits, handing its blocks back after the statics made later than
// its cache are gone.
Kept& kept() {
    static Kept* const instance = new Kept;
    return *instance;
}

void* fresh(std::size_t bytes) {
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!header) return nullptr;
    header->capacity = bytes;
    return header + 1;
}

} // namespace

void* allocate(std::size_t bytes) {
    if (bytes >= kLargeBlock) {
        Kept& k = kept();
        std::lock_guard lock(k.mutex);
        // The smallest that holds it, unless that would tie up a block
        // many times larger (the pixels' block for a small stream).
        const auto fit = std::find_if(k.blocks.begin(), k.blocks.end(),
                                      [bytes](const Header* h) { return h->capacity >= bytes; });
        if (fit != k.blocks.end() && (*fit)->capacity / 4 <= bytes) {
            Header* header = *fit;
            k.blocks.erase(fit);
            k.bytes -= header->capacity;
            return header + 1;
        }
    }
    return fresh(bytes);
}

void* reallocate(void* block, std::size_t bytes) {
    if (!block) return allocate(bytes);
    const std::size_t had = headerOf(block)->capacity;
    if (had >= bytes) return block;
    void* grown = allocate(bytes);
    if (!grown) return nullptr; // the old block stays the caller's, as with realloc
    std::memcpy(grown, block, had);
    release(block);
    return grown;
}

void release(void* block) {
    if (!block) return;
    Header* header = headerOf(block);
    if (header->capacity >= kLargeBlock) {
        Kept& k = kept();
        std::lock_guard lock(k.mutex);
        // The newest is kept; the smallest kept give way to it.
        while (!k.blocks.empty() && k.bytes + header->capacity > kKeptAtMost) {
            k.bytes -= k.blocks.front()->capacity;
            std::free(k.blocks.front());
            k.blocks.erase(k.blocks.begin());
        }
        if (k.bytes + header->capacity <= kKeptAtMost) {
            k.blocks.insert(std::upper_bound(k.blocks.begin(), k.blocks.end(), header,
                                             [](const Header* a, const Header* b) { return a->capacity < b->capacity; }),
                            header);
            k.bytes += header->capacity;
            return;
        }
    }
    std::free(header);
}

std::size_t keptBytes() {
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    return k.bytes;
}

} // namespace engine::decodememory
