#pragma once
// A picture in memory: its size in pixels and, once a renderer exists, the
// renderer's handle for it. Sprites refer to a texture and a rectangle in it.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Texture : public Ref {
public:
    // A texture of the given pixel size with no pixels yet.
    static Texture* create(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The file or picture the texture was made from (empty when made in code).
    const std::string& name() const { return name_; }

protected:
    Texture(int width, int height, std::string name) : width_(width), height_(height), name_(std::move(name)) {}

private:
    int width_;
    int height_;
    std::string name_;
};

} // namespace engine
