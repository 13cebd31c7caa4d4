#pragma once
// The pictures one file names while it is loaded (a layout, a skeletal
// animation, a particle effect). A picture that cannot be had costs only
// itself: what shows it stays empty and the rest of the file loads. The
// picture loader logs the one line naming the picture and what is wrong;
// a debug line adds which file and node wait for it. Each picture is asked
// for once per load, so a picture shown by many nodes is logged once.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/graphics/Pictures.h"
#include "engine/scene/Sprite.h"

namespace engine::formats {

class FilePictures {
public:
    // `tag` and `file` name the loader and the file in the debug line.
    FilePictures(const char* tag, std::string file) : tag_(tag), file_(std::move(file)) {}

    // The picture `node` shows; nullopt when it cannot be had.
    std::optional<Picture> find(const std::string& picture, std::string_view node);
    // A sprite showing the picture; blank (Sprite::createBlank) when it cannot be had.
    Sprite* sprite(const std::string& picture, std::string_view node);

private:
    const char* tag_;
    std::string file_;
    std::set<std::string, std::less<>> missing_;
};

} // namespace engine::formats
