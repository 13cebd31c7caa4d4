#pragma once
// The index of the texture atlases the asset pipeline makes: which picture
// lies where on which page. One text file, "pictures.atlas" in the asset
// root, covers every atlas (format: docs/formats.md):
//
//     witchparty-atlas 1
//     page atlas-title-1.png 1024 2048
//     bg_start.png 0 0 1024 768
//     biaoti_start.png 1026 0 660 170
//
// Each "page FILE WIDTH HEIGHT" line starts a page; the lines after it are
// its pictures: name, then x and y of the picture's top-left pixel (counted
// from the page's top-left corner) and its width and height.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasFrame {
    std::string picture;
    int x = 0, y = 0, width = 0, height = 0; // pixels; (x, y) is the top-left, rows top first
};

struct AtlasPage {
    std::string file;
    int width = 0, height = 0;
    std::vector<AtlasFrame> frames;
};

struct AtlasIndex {
    std::vector<AtlasPage> pages;
};

inline constexpr const char* kAtlasIndexFile = "pictures.atlas";
// The largest page side the index accepts (the pipeline makes at most 2048).
inline constexpr int kMaxAtlasSide = 8192;

// The index in `text`, or nullopt with `problem` set ("line N: what is
// wrong"). Refused: another header, a picture before any page, a malformed
// or unknown line, a name that is not a plain file name, a page or picture
// named twice, a page side outside 1..kMaxAtlasSide, a picture that does not
// lie wholly inside its page.
std::optional<AtlasIndex> decodeAtlasIndex(std::string_view text, std::string& problem);

} // namespace engine
