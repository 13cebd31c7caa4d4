#pragma once
// A picture in memory: RGBA, 8 bits per channel, straight (not
// premultiplied) alpha, rows stored top row first. PNG files are read into
// and written from this form.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    // The four bytes of the pixel at column x of row y counted from the top.
    std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// Reads a PNG file (any colour type or depth) into RGBA8. A missing,
// unreadable or corrupt file gives nullopt and one log line naming the file
// and what is wrong.
std::optional<Image> readPng(const std::string& path);

// Writes the image as a PNG with alpha. The file appears complete or not at
// all: it is written to a temporary file in the same folder, then renamed
// over `path`. On failure nothing is left behind, any earlier file at `path`
// is untouched, one log line names the path and the reason, and it returns
// false.
bool writePng(const std::string& path, const Image& image);

} // namespace engine
