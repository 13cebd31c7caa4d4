// Feeds arbitrary text to the atlas index decoder; what decodes must hold
// only frames that lie inside their pages.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/graphics/AtlasIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto index = engine::decodeAtlasIndex(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!index) return 0;
    for (const auto& page : index->pages) {
        if (page.width < 1 || page.height < 1 || page.width > engine::kMaxAtlasSide || page.height > engine::kMaxAtlasSide)
            std::abort();
        for (const auto& f : page.frames) {
            if (f.x < 0 || f.y < 0 || f.width < 0 || f.height < 0 || f.x + f.width > page.width ||
                f.y + f.height > page.height)
                std::abort();
        }
    }
    return 0;
}
