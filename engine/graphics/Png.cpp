// The desktop's PNG encoder: libpng's simplified API.

#include <png.h>

#include <cstring>

#include "engine/graphics/PngCodec.h"

namespace engine::png {

namespace {

// The zeroing comes first: libpng wants the opaque pointer null before first use, and it checks
// the version.
png_image emptyPngImage() {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    return png;
}

} // namespace

// Runs the writer twice: without a buffer it only reports the size, then it writes. libpng gets a
// bare pointer to the pixels, so rgba must hold width * height * 4 bytes.
std::optional<std::vector<std::uint8_t>> encode(const Image& image, std::string& error) {
    png_image png = emptyPngImage();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> bytes;
    bool ok = png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr) != 0;
    if (ok) {
        bytes.resize(size);
        ok = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr) != 0;
        // size now gives the bytes written.
        bytes.resize(size);
    }
    if (!ok) error = png.message;
    png_image_free(&png);
    if (!ok) return std::nullopt;
    return bytes;
}

} // namespace engine::png
