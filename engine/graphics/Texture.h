#pragma once
// A picture the renderer can draw: its size in pixels, its pixels in memory
// (an Image: straight-alpha RGBA8, top row first) and, once drawn, a GL
// texture made from them. The GL texture is made lazily, at the first draw
// with a current context (or at prepare()), so textures can be made and
// inspected before any context exists.
//
// Pixels in memory: a texture of a picture file keeps none once the GPU has
// them; should a new context need them, they are read from the file again.
// Textures whose pixels change at run time (made from an Image, paint
// surfaces) keep theirs, so that a new context can be given them. Render
// targets have none: their content lives on the GPU only.
//
// Sprites refer to a texture and a rectangle in it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/base/LiveCount.h"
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
    // The texture of the named PNG file of the asset root, or null after one
    // log line naming the file and what is wrong. Its name is the file's.
    static Texture* createFromFile(const std::string& file);
    // The same, with the file's pixels already decoded (in straight alpha).
    static Texture* createFromFile(const std::string& file, Image pixels);
    // A texture drawn into on the GPU only (render textures): it has no
    // pixels in memory, and its content is lost with the context.
    static Texture* createRenderTarget(int width, int height);
    // A picture file's texture whose pixels reach the GPU by other means (the
    // browser's own decoder, a band at a time): its GL texture is made now,
    // bound, with the file's size and no pixels yet, and it holds none in
    // memory. Null without a current context or when the GPU cannot hold that
    // size (the caller then loads the file the usual way). A new context reads the file again.
    static Texture* createFilledOnGpu(const std::string& file, int width, int height);
    // Makes, in the context current on this thread, a GL texture of a
    // picture file's straight pixels (premultiplied here, in place), as every
    // texture draws with, and leaves none bound; 0 when the GPU cannot hold
    // its size. With `room` (a GL texture of their size, see giveUpGpuRoom)
    // the pixels go into it instead. For a context that shares its objects
    // with the window's (gpu::onLoader), off the frame.
    static std::uint32_t makeGlTextureOf(Image& pixels, std::uint32_t room = 0);
    // The texture of the picture file `file`, drawn from the GL texture
    // `glName` that makeGlTextureOf made for the current context's
    // generation; it holds no pixels in memory. Null without a current
    // context. A new context reads the file again.
    static Texture* adoptFromGpu(const std::string& file, int width, int height, std::uint32_t glName);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The file or picture the texture was made from (empty when made in code).
    const std::string& name() const { return name_; }

    // True for render targets, whose first row is the bottom one.
    bool rowsBottomUp() const { return renderTarget_; }
    // The pixels in memory: empty for a render target, and for a picture
    // file's texture once the GPU has it.
    const Image& image() const { return image_; }
    // Bytes of pixels held in memory now (0 when none are).
    std::size_t pixelBytes() const { return image_.rgba.size(); }
    // Bytes the GPU copy takes (4 a pixel), whether or not it is made yet.
    std::size_t gpuBytes() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }

    // Replaces every pixel from `rgba` (straight alpha, top row first); the
    // GL copy is refreshed before the next draw. A buffer of another size
    // than width * height * 4 bytes is refused with one log line; a render
    // target ignores it. From then on the texture keeps its pixels.
    void updatePixels(std::span<const std::uint8_t> rgba);
    // Replaces only the rows firstRow .. firstRow + rowCount - 1 (counted
    // from the top) with those rows of `rgba`, which holds the whole picture
    // as for updatePixels. Before the next draw just these rows are
    // premultiplied and sent to the GPU (glTexSubImage2D), so a paint
    // surface pays for the band a brush stroke touched, not for the whole
    // picture. Rows outside the picture are left out; changes made between
    // two draws are sent together. A texture that holds no pixels in memory
    // takes all of `rgba`, as updatePixels does.
    void updateRows(std::span<const std::uint8_t> rgba, int firstRow, int rowCount);

    // ---- renderer side ------------------------------------------------------
    // Makes or refreshes the GL copy now when a context is current, so that
    // the first draw finds it ready; without a context it waits for the
    // first draw. A picture file's pixels are dropped once sent.
    void prepare() { glName(); }
    // The same, a part at a time: with a context current, makes the GL
    // texture at the first call and sends it at most `bytes` more of its
    // pixels (whole rows, at least one) a call. True once the GL copy is
    // complete or when it cannot be drawn (false without a context); a
    // draw in between sends the rest at once.
    // A call that has to make the GPU's room for the pixels does only that
    // (with a software rasteriser, the fresh memory of a large texture
    // costs as much as sending a quarter of it).
    bool prepareSome(std::size_t bytes);
    // Lets its GL texture (with storage of its size, made in the current
    // context) go to another texture of the same size, which then sends its
    // pixels into room already made: that spares the GPU's memory a release
    // and an allocation. This one is left without a GL copy (a picture
    // file's is read again should it be drawn). 0 when it has none to give.
    std::uint32_t giveUpGpuRoom();
    // Takes such a GL texture, given up by a texture of its own size, before
    // its pixels are first sent. The name is its to own: one it cannot use
    // (it has a GL texture of its own already, or is a render target) it
    // deletes.
    void useGpuRoom(std::uint32_t name);
    // The GL texture name, made or refreshed as needed. Gives 0 without a
    // current context, and (after one log line per context) for a texture
    // larger than the GPU can hold. The GL copy holds premultiplied alpha.
    std::uint32_t glName();

protected:
    Texture(int width, int height, std::string name);
    ~Texture() override;

private:
    bool acceptsPixels(std::span<const std::uint8_t> rgba);
    // Makes the GL texture for the current context if it has none (reading
    // a picture file's pixels again for a new one); false when it cannot.
    bool makeName();
    // A new GL texture, bound, with the filters and wrapping every texture draws with.
    void makeGlTexture();
    void uploadAll();
    void uploadRows();
    // Lets a picture file's pixels go once they are all on the GPU (the
    // file gives them again if a new context needs them).
    void dropFilePixels();

    int width_;
    int height_;
    std::string name_;
    Image image_;
    bool renderTarget_ = false;
    bool fromFile_ = false;  // its pixels can be read again from the file `name_`
    bool stale_ = true;      // the whole GL copy is behind the pixels
    int staleFrom_ = 0;      // rows staleFrom_ .. staleTo_ - 1 are behind
    int staleTo_ = 0;
    int partsFrom_ = -1;     // prepareSome has sent the rows above this one (-1: not begun)
    bool hasRoom_ = false;   // the GL texture has its storage (width_ x height_)
    std::uint32_t glName_ = 0;
    std::uint32_t generation_ = 0;
    LiveCount<Texture> live_;
};

} // namespace engine
