// Decoding PNG files, on the desktop and in the browser: stb_image
// (Debian's libstb-dev), several times faster than libpng on our atlas
// pages. Refuses pictures larger than kMaxSide, and chunks longer
// than the file, before allocating their pixels. Fuzzed on our pages:
// fuzz/fuzz_png.cpp.

#include "engine/graphics/PngCodec.h"

#define STBI_MAX_DIMENSIONS engine::png::kMaxSide
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::png {

namespace {

// What is wrong with the chunks of the file, before stb_image reads them:
// a chunk that claims more bytes than the file holds (stb_image would
// allocate room for the claimed length, up to 2 GB, before it finds the
// bytes missing), or a first image data chunk that is empty (legal, but
// stb_image then copies nothing from a buffer it never allocated: memcpy
// with null, which the sanitizers rightly refuse). Our files hold neither.
std::optional<std::string> chunkProblem(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8; // past the signature
    bool imageData = false;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        if (length > bytes.size() - at - 8) return "its " + std::string(type) + " chunk runs past the end of the file";
        if (type == "IDAT" && !imageData) {
            if (length == 0) return std::string("its first image data chunk is empty");
            imageData = true;
        }
        if (type == "IEND") return std::nullopt;
        at += 12 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

struct FreePixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

} // namespace

std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the file is too large";
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    if (auto tooLarge = sizeProblem(width, height)) {
        error = *tooLarge;
        return std::nullopt;
    }
    if (auto problem = chunkProblem(bytes)) {
        error = *problem;
        return std::nullopt;
    }
    std::unique_ptr<stbi_uc, FreePixels> pixels(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
    if (!pixels) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return image;
}

} // namespace engine::png
