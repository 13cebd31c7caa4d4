// Feeds arbitrary bytes to the PNG decoder the game reads every picture and
// atlas page with. What decodes must be a whole RGBA8 picture within the
// decoder's size limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/graphics/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto image = engine::png::decode(std::span<const std::uint8_t>(data, size), error);
    if (!image) return 0;
    if (image->width < 1 || image->height < 1 || image->width > engine::png::kMaxSide ||
        image->height > engine::png::kMaxSide ||
        image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
        std::abort();
    return 0;
}
