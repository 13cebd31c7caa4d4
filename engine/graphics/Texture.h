#pragma once
// A picture the renderer can draw: its size in pixels, its pixels in memory
// (an Image: straight-alpha RGBA8, top row first) and, once drawn, a GL
// texture made from them. The GL texture is made lazily, at the first draw
// with a current context, so textures can be made and inspected before any
// context exists; after a context is lost it is made again from the pixels.
// Sprites refer to a texture and a rectangle in it.

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/Image.h"
#include "engine/math/Geometry.h"

namespace engine {

class Texture : public Ref {
public:
    // A texture of the given pixel size, all pixels transparent.
    static Texture* create(int width, int height, std::string name = {});
    // A texture holding `image`. An image whose buffer does not hold
    // width * height * 4 bytes gives an empty texture and one log line.
    static Texture* create(Image image, std::string name = {});
    // A texture drawn into on the GPU only (render textures): it has no
    // pixels in memory, and its content is lost with the context.
    static Texture* createRenderTarget(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The file or picture the texture was made from (empty when made in code).
    const std::string& name() const { return name_; }

    // True for render targets, whose first row is the bottom one.
    bool rowsBottomUp() const { return renderTarget_; }
    // The pixels in memory (empty for a render target).
    const Image& image() const { return image_; }
    // Replaces every pixel from `rgba` (straight alpha, top row first); the
    // GL copy is refreshed before the next draw. A buffer of another size
    // than width * height * 4 bytes is refused with one log line; a render
    // target ignores it.
    void updatePixels(std::span<const std::uint8_t> rgba);

    // ---- renderer side ------------------------------------------------------
    // The GL texture name, made or refreshed as needed. Gives 0 without a
    // current context, and (after one log line per context) for a texture
    // larger than the GPU can hold. The GL copy holds premultiplied alpha.
    std::uint32_t glName();

protected:
    Texture(int width, int height, std::string name);
    ~Texture() override;

private:
    void upload();

    int width_;
    int height_;
    std::string name_;
    Image image_;
    bool renderTarget_ = false;
    bool stale_ = true; // the GL copy is behind the pixels
    std::uint32_t glName_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
