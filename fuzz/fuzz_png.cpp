// Feeds arbitrary bytes to the PNG decoder as the game reads a picture file:
// through an open FILE, with its size limit. What decodes must be a whole
// RGBA8 picture within that limit.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/graphics/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0; // fmemopen refuses an empty buffer
    FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!file) return 0;
    std::string error;
    const auto image = engine::png::decode(file, error);
    std::fclose(file);
    if (!image) return 0;
    if (image->width < 1 || image->height < 1 || image->width > engine::png::kMaxSide ||
        image->height > engine::png::kMaxSide ||
        image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
        std::abort();
    return 0;
}
