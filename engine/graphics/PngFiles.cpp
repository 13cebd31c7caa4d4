/*
 * Moves PNG pictures between files and Images, with one warning in the log for each read or write
 * that fails. Reading takes the whole file into memory and then decodes it; writing encodes in
 * memory first, so the target path is not touched when encoding fails.
 */
#include <string_view>

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"
#include "engine/graphics/PngCodec.h"

namespace engine {

namespace {

constexpr const char* kTag = "png";

} // namespace

// Both sides may be exactly kMaxSide: 8192x8192 passes, 8193x10 is refused.
std::optional<std::string> png::sizeProblem(long width, long height) {
    if (width <= kMaxSide && height <= kMaxSide) return std::nullopt;
    return "too large (" + std::to_string(width) + "x" + std::to_string(height) + "; at most " +
           std::to_string(kMaxSide) + " pixels a side)";
}

std::optional<Image> readPng(const std::string& path) {
    std::string error;
    const auto bytes = readWholeFile(path, error);
    if (!bytes) {
        log(LogPriority::Warning, kTag, "\"%s\": %s", path.c_str(), error.c_str());
        return std::nullopt;
    }
    std::optional<Image> image = png::decode(asBytes(*bytes), error);
    if (!image) log(LogPriority::Warning, kTag, "\"%s\": not a readable PNG: %s", path.c_str(), error.c_str());
    return image;
}

bool writePng(const std::string& path, const Image& image) {
    // The encoder is given no buffer length, so a buffer shorter than the sides claim would be
    // read past its end.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": the picture has no pixels", path.c_str());
        return false;
    }
    std::string error;
    const auto bytes = png::encode(image, error);
    if (!bytes) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": %s", path.c_str(), error.c_str());
        return false;
    }
    auto failure = writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (failure) log(LogPriority::Warning, kTag, "%s", failure->c_str());
    return !failure;
}

} // namespace engine
