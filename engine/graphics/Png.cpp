#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "engine/graphics/Image.h"

namespace engine {

namespace {

constexpr const char* kTag = "png";
// Larger pictures than any texture can hold are refused before their pixels
// are allocated, whatever the file claims.
constexpr png_uint_32 kMaxSide = 8192;

png_image emptyPngImage() {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    return png;
}

// The image encoded as a PNG file, or nullopt after a log line naming `path`.
std::optional<std::vector<std::uint8_t>> encode(const Image& image, const std::string& path) {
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
        bytes.resize(size);
    }
    if (!ok) log(LogPriority::Warning, kTag, "cannot write \"%s\": %s", path.c_str(), png.message);
    png_image_free(&png);
    if (!ok) return std::nullopt;
    return bytes;
}

// Decodes an open PNG file into RGBA8; on failure `error` says why.
std::optional<Image> decode(FILE* file, std::string& error) {
    png_image png = emptyPngImage();
    std::optional<Image> result;
    if (!png_image_begin_read_from_stdio(&png, file)) {
        error = png.message;
    } else if (png.width > kMaxSide || png.height > kMaxSide) {
        error = "too large (" + std::to_string(png.width) + "x" + std::to_string(png.height) + "; at most " +
                std::to_string(kMaxSide) + " pixels a side)";
    } else {
        png.format = PNG_FORMAT_RGBA;
        Image image;
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
        image.rgba.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
            result = std::move(image);
        } else {
            error = png.message;
        }
    }
    png_image_free(&png);
    return result;
}

} // namespace

std::optional<Image> readPng(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        log(LogPriority::Warning, kTag, "\"%s\": cannot open: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::string error;
    std::optional<Image> image = decode(file, error);
    std::fclose(file);
    if (!image) log(LogPriority::Warning, kTag, "\"%s\": not a readable PNG: %s", path.c_str(), error.c_str());
    return image;
}

bool writePng(const std::string& path, const Image& image) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": the picture has no pixels", path.c_str());
        return false;
    }
    auto bytes = encode(image, path);
    if (!bytes) return false;
    auto error = writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (error) log(LogPriority::Warning, kTag, "%s", error->c_str());
    return !error;
}

} // namespace engine
