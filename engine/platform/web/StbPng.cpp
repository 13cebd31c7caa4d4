// The browser's PNG codec: stb_image and stb_image_write (Debian's
// libstb-dev), compiled in here.

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <memory>

#include "engine/graphics/PngCodec.h"

namespace engine::png {

std::optional<Image> decode(FILE* file, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads only the picture's header and puts the file position back, so an oversized picture is
    // refused before its pixels are decoded and the load below starts at the same place.
    if (!stbi_info_from_file(file, &width, &height, &channels)) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    if (auto tooLarge = sizeProblem(width, height)) {
        error = *tooLarge;
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds; channels still receives the file's own
    // count.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_file(file, &width, &height, &channels, 4),
                                                      stbi_image_free);
    if (!pixels) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    // Widening the width first keeps the product out of int: 100 by 50 gives 20000 bytes.
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return image;
}

std::optional<std::vector<std::uint8_t>> encode(const Image& image, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // Captures nothing so that it converts to stb's plain callback pointer; the vector arrives as
    // context, and each call adds a piece.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        out->insert(out->end(), static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
    };
    // Rows are packed at width * 4 bytes, so rgba must hold width * height * 4.
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = "the picture could not be encoded";
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine::png
