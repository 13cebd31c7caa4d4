/*
 * Keeps a picture's pixels in memory and brings them to OpenGL on demand. Creating and updating
 * touch memory only, and updates mark what changed; glName makes the GL texture for the current
 * context and sends what is marked. Pixels stay straight in memory until an upload premultiplies
 * them. A texture from a file drops its pixels once sent and reads the file again for a new
 * context, while one made or changed at run time keeps them, and a render target has none here.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/render/GpuContext.h"

namespace engine {

namespace {

constexpr const char* kTag = "texture";

// The cast comes first so that the product is a size_t: 30000 x 30000 x 4 is 3.6 billion, too much
// for a 32-bit int.
std::size_t bytesFor(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

// The GL copy is premultiplied: colour times alpha, rounded. `in` and `out`
// may be the same buffer. Opaque and clear pixels, most of any picture, take
// the short way; (t + (t >> 8)) >> 8 with t = c * a + 128 is c * a / 255
// rounded, without a division.
void premultiply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        const unsigned a = in[3];
        if (a == 255) {
            // memmove, because both pointers may name the same bytes, which memcpy does not allow.
            std::memmove(out, in, 4);
        } else if (a == 0) {
            std::memset(out, 0, 4);
        } else {
            for (int c = 0; c < 3; ++c) {
                // For colour 200 at alpha 128, t is 25728; adding t >> 8, which is 100, gives
                // 25828, and the shift leaves 100, the rounded value of 200 * 128 / 255.
                const unsigned t = in[c] * a + 128;
                out[c] = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
            }
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
}

// Premultiplied rows on their way to the GPU, for textures that keep their
// own pixels straight. One buffer for every upload: a paint surface sends
// rows at every touch step, and allocating each time would be wasted work.
std::uint8_t* scratch(std::size_t bytes) {
    // Shared by all textures and only ever grown. The next call may move the buffer and its user
    // overwrites it, so a pointer from here must be used up before then.
    static std::vector<std::uint8_t> buffer;
    if (buffer.size() < bytes) buffer.resize(bytes);
    return buffer.data();
}

} // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), name_(std::move(name)) {}

Texture::~Texture() {
    // A GL name belongs to the context it was made in. In a later context the same number may name
    // another texture, so it is deleted only while the generation still matches.
    if (glName_ && generation_ == gpu::generation()) {
        GLuint n = glName_;
        glDeleteTextures(1, &n);
    }
}

// Starts fully transparent, as the buffer is filled with zeros. The result is autoreleased, so a
// caller that wants to keep it must take a reference.
Texture* Texture::create(int width, int height, std::string name) {
    auto* t = new Texture(width, height, std::move(name));
    t->image_.width = t->width_;
    t->image_.height = t->height_;
    t->image_.rgba.assign(bytesFor(t->width_, t->height_), 0);
    return autoreleased(t);
}

Texture* Texture::create(Image image, std::string name) {
    // GL reads as many bytes as the sides imply, so a shorter buffer would be read past its end. A
    // mismatch yields a 0x0 texture, not null.
    if (image.width < 0 || image.height < 0 || image.rgba.size() != bytesFor(image.width, image.height)) {
        log(LogPriority::Warning, kTag, "\"%s\": %dx%d pixels need %zu bytes, got %zu; the texture is empty",
            name.c_str(), image.width, image.height, bytesFor(std::max(image.width, 0), std::max(image.height, 0)),
            image.rgba.size());
        image = Image{};
    }
    auto* t = new Texture(image.width, image.height, std::move(name));
    t->image_ = std::move(image);
    return autoreleased(t);
}

Texture* Texture::createFromFile(const std::string& file) {
    auto image = readPngAsset(file);
    if (!image) return nullptr;
    Texture* t = create(std::move(*image), file);
    // Lets uploadAll drop the pixels and glName read them again, which works because the texture's
    // name is the file name here.
    t->fromFile_ = true;
    return t;
}

Texture* Texture::createRenderTarget(int width, int height) {
    auto* t = new Texture(width, height, {});
    t->renderTarget_ = true;
    return autoreleased(t);
}

// A render target refuses silently, since it keeps no pixels in memory; a wrong size is logged.
bool Texture::acceptsPixels(std::span<const std::uint8_t> rgba) {
    if (renderTarget_) return false;
    if (rgba.size() != bytesFor(width_, height_)) {
        log(LogPriority::Warning, kTag, "\"%s\": new pixels of %zu bytes for a %dx%d texture; kept the old ones",
            name_.c_str(), rgba.size(), width_, height_);
        return false;
    }
    return true;
}

void Texture::updatePixels(std::span<const std::uint8_t> rgba) {
    if (!acceptsPixels(rgba)) return;
    // uploadAll may have left an empty Image behind, so the sides are set again along with the
    // pixels.
    image_.width = width_;
    image_.height = height_;
    image_.rgba.assign(rgba.begin(), rgba.end());
    fromFile_ = false; // changed at run time: the file no longer holds these pixels
    stale_ = true;
}

// Takes the whole picture, not just the changed rows, though only those are copied. When the
// pixels were dropped after an upload there is nothing to patch, and the whole picture is taken
// over instead.
void Texture::updateRows(std::span<const std::uint8_t> rgba, int firstRow, int rowCount) {
    if (image_.rgba.empty()) return updatePixels(rgba);
    if (!acceptsPixels(rgba)) return;
    const int from = std::max(firstRow, 0);
    // The end is exclusive. On a texture 100 high, firstRow -5 with rowCount 20 gives from 0 and
    // to 15, so rows 0 to 14 are copied.
    const int to = std::min(firstRow + std::max(rowCount, 0), height_);
    if (from >= to) return;
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::memcpy(image_.rgba.data() + from * stride, rgba.data() + from * stride, (to - from) * stride);
    fromFile_ = false;
    // Equal bounds mean that no rows are waiting. Otherwise one range is stretched over both:
    // 10..20 and 50..60 become 10..60, and the rows between are sent again unchanged.
    if (staleFrom_ == staleTo_) {
        staleFrom_ = from;
        staleTo_ = to;
    } else {
        staleFrom_ = std::min(staleFrom_, from);
        staleTo_ = std::max(staleTo_, to);
    }
}

// Gives the texture's name in the current context with pending pixels sent, or 0 when there is no
// context or the texture cannot be drawn.
std::uint32_t Texture::glName() {
    std::uint32_t now = gpu::generation();
    if (now == 0) return 0;
    if (generation_ != now) { // first draw, or the old context is gone
        // Both fields are set before anything can fail. A texture that is too large or cannot be
        // read again is thus tried and logged once per context; later calls skip this block and
        // return 0 at the check after it.
        glName_ = 0;
        generation_ = now;
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        if (width_ > largest || height_ > largest) {
            log(LogPriority::Warning, kTag, "\"%s\": %dx%d pixels is more than this GPU holds (%d a side); not drawn",
                name_.c_str(), width_, height_, largest);
            return 0;
        }
        if (fromFile_ && image_.rgba.empty()) { // given to an earlier context and dropped
            auto again = readPngAsset(name_);
            // Rectangles handed out earlier were measured on the old size, so a file whose size
            // has changed is not accepted.
            if (!again || again->width != width_ || again->height != height_) {
                log(LogPriority::Warning, kTag, "\"%s\": cannot be read again for a new context; not drawn",
                    name_.c_str());
                return 0;
            }
            image_ = std::move(*again);
        }
        GLuint n = 0;
        glGenTextures(1, &n);
        glName_ = n;
        glBindTexture(GL_TEXTURE_2D, n);
        // There are no mipmaps, and GL's default minifying filter would need them; GLES2 also
        // allows sides that are not powers of two only with clamping.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (renderTarget_) {
            // A null pointer reserves storage without filling it, so the contents are undefined
            // until something is drawn or cleared.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        // A new GL texture holds nothing yet, so all pixels must go, even if only some rows were
        // waiting.
        stale_ = !renderTarget_;
    }
    if (!glName_) return 0;
    if (stale_) {
        uploadAll();
    } else if (staleFrom_ < staleTo_) {
        uploadRows();
    }
    return glName_;
}

void Texture::uploadAll() {
    glBindTexture(GL_TEXTURE_2D, glName_);
    // Rows are packed without gaps; an alignment of 8 left by other code would misread rows of odd
    // width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t pixels = image_.rgba.size() / 4;
    std::uint8_t* data = nullptr;
    if (fromFile_) {
        // The file can give the straight pixels again: premultiply in place
        // and let them go once sent.
        data = image_.rgba.data();
        premultiply(data, data, pixels);
    } else if (pixels) {
        data = scratch(image_.rgba.size());
        premultiply(image_.rgba.data(), data, pixels);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // The buffer now holds premultiplied colours, and another upload would apply alpha a second
    // time. Being empty, it tells glName to read the file again.
    if (fromFile_) image_ = Image{};
    stale_ = false;
    staleFrom_ = staleTo_ = 0;
}

// Sends the waiting rows as one block. It relies on uploadAll having run in this context, since
// glTexSubImage2D only changes storage that already exists.
void Texture::uploadRows() {
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    const std::size_t bytes = static_cast<std::size_t>(staleTo_ - staleFrom_) * stride;
    std::uint8_t* data = scratch(bytes);
    premultiply(image_.rgba.data() + staleFrom_ * stride, data, bytes / 4);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom_, width_, staleTo_ - staleFrom_, GL_RGBA, GL_UNSIGNED_BYTE, data);
    staleFrom_ = staleTo_ = 0;
}

} // namespace engine
