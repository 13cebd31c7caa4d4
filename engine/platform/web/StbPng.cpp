// The browser's PNG encoder: stb_image_write (Debian's libstb-dev),
// compiled in here.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/graphics/PngCodec.h"

namespace engine::png {

// Yields the whole PNG file in memory, or nullopt with `error` set. The callback adds to the end
// of `bytes`, so the order of its calls is the order of the file. Rows are packed: a picture 10
// pixels wide has a stride of 40 bytes.
std::optional<std::vector<std::uint8_t>> encode(const Image& image, std::string& error) {
    std::vector<std::uint8_t> bytes;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        out->insert(out->end(), static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = "the picture could not be encoded";
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine::png
