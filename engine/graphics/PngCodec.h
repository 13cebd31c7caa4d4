#pragma once
// The PNG codec under readPng and writePng (Image.h). Decoding is the same
// everywhere (stb_image, PngDecode.cpp); encoding is one per platform:
// libpng on the desktop (Png.cpp), stb_image_write in the browser
// (platform/web/StbPng.cpp). The files themselves are opened, written and
// reported on in PngFiles.cpp, the same for both.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"

namespace engine::png {

// Larger pictures than any texture can hold are refused before their pixels
// are allocated, whatever the file claims.
inline constexpr int kMaxSide = 8192;

// What a picture of that size is refused for, or nullopt when it may be decoded.
std::optional<std::string> sizeProblem(long width, long height);

// Decodes the bytes of a PNG file (any colour type or depth) into RGBA8; on
// failure `error` says why.
std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string& error);

// The image (RGBA8, rows top first) as the bytes of a PNG file with alpha;
// on failure `error` says why.
std::optional<std::vector<std::uint8_t>> encode(const Image& image, std::string& error);

} // namespace engine::png
