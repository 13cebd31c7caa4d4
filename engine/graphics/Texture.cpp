/*
 * Keeps a picture's straight pixels in memory and a premultiplied GL copy in step with them. A
 * change only marks what is behind, the whole picture (stale_) or a band of rows (staleFrom_ up to
 * staleTo_), and glName or prepareSome sends it later. Both go through makeName, which compares
 * generation_ with gpu::generation() and starts over when the context is a new one. What a picture
 * file gave is dropped once sent and read again by name; pixels changed at run time stay.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/base/FreeOffFrame.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Premultiply.h"
#include "engine/render/GpuContext.h"

namespace engine {

namespace {

constexpr const char* kTag = "texture";

// Widened before multiplying, so the product is not taken in int. A negative side would become a
// huge count, so callers rule it out first.
std::size_t bytesFor(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

// A new GL texture in the current context, bound, with the filters and
// wrapping every texture draws with.
GLuint newGlTexture() {
    GLuint n = 0;
    glGenTextures(1, &n);
    glBindTexture(GL_TEXTURE_2D, n);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return n;
}

// Premultiplied rows on their way to the GPU, for textures that keep their
// own pixels straight. One buffer for every upload: a paint surface sends
// rows at every touch step, and allocating each time would be wasted work.
std::uint8_t* scratch(std::size_t bytes) {
    // Grows to the largest request and keeps that size. The data holds until the next call and
    // nothing locks it, so its users belong on one thread; makeGlTextureOf premultiplies in place
    // instead.
    static std::vector<std::uint8_t> buffer;
    if (buffer.size() < bytes) buffer.resize(bytes);
    return buffer.data();
}

} // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), name_(std::move(name)) {}

Texture::~Texture() {
    // A name from an earlier context went with that context; in the new one the same number may
    // belong to another texture.
    if (glName_ && generation_ == gpu::generation()) {
        GLuint n = glName_;
        glDeleteTextures(1, &n);
    }
}

Texture* Texture::create(int width, int height, std::string name) {
    auto* t = new Texture(width, height, std::move(name));
    t->image_.width = t->width_;
    t->image_.height = t->height_;
    t->image_.rgba.assign(bytesFor(t->width_, t->height_), 0);
    return autoreleased(t);
}

Texture* Texture::create(Image image, std::string name) {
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
    return image ? createFromFile(file, std::move(*image)) : nullptr;
}

Texture* Texture::createFromFile(const std::string& file, Image pixels) {
    Texture* t = create(std::move(pixels), file);
    t->fromFile_ = true;
    return t;
}

Texture* Texture::createRenderTarget(int width, int height) {
    auto* t = new Texture(width, height, {});
    t->renderTarget_ = true;
    return autoreleased(t);
}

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
    // dropFilePixels leaves image_ without a size, so it is set again here.
    image_.width = width_;
    image_.height = height_;
    image_.rgba.assign(rgba.begin(), rgba.end());
    fromFile_ = false; // changed at run time: the file no longer holds these pixels
    stale_ = true;
}

void Texture::updateRows(std::span<const std::uint8_t> rgba, int firstRow, int rowCount) {
    if (image_.rgba.empty()) return updatePixels(rgba);
    if (!acceptsPixels(rgba)) return;
    // Clips to the picture: with 100 rows, firstRow -3 and rowCount 10 give from 0 and to 7, rows
    // 0 to 6.
    const int from = std::max(firstRow, 0);
    const int to = std::min(firstRow + std::max(rowCount, 0), height_);
    if (from >= to) return;
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::memcpy(image_.rgba.data() + from * stride, rgba.data() + from * stride, (to - from) * stride);
    fromFile_ = false;
    // Equal ends mean no band is waiting. Only one band is kept, so two changes are joined with
    // the rows between them: 10 up to 20 and 50 up to 60 become 10 up to 60.
    if (staleFrom_ == staleTo_) {
        staleFrom_ = from;
        staleTo_ = to;
    } else {
        staleFrom_ = std::min(staleFrom_, from);
        staleTo_ = std::max(staleTo_, to);
    }
}

bool Texture::makeName() {
    const std::uint32_t now = gpu::generation();
    if (generation_ != now) { // first draw, or the old context is gone
        glName_ = 0;
        // Recorded before anything can fail, so a texture that cannot be made is tried and logged
        // once per context; later calls just find glName_ 0.
        generation_ = now;
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        if (width_ > largest || height_ > largest) {
            log(LogPriority::Warning, kTag, "\"%s\": %dx%d pixels is more than this GPU holds (%d a side); not drawn",
                name_.c_str(), width_, height_, largest);
            return false;
        }
        if (fromFile_ && image_.rgba.empty()) { // given to an earlier context and dropped
            auto again = readPngAsset(name_);
            if (!again || again->width != width_ || again->height != height_) {
                log(LogPriority::Warning, kTag, "\"%s\": cannot be read again for a new context; not drawn",
                    name_.c_str());
                return false;
            }
            image_ = std::move(*again);
        }
        makeGlTexture();
        if (renderTarget_) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        // A render target has its storage and nothing to send. Other textures get storage in
        // uploadAll or prepareSome, and owe the whole picture again, as the new GL texture holds
        // nothing.
        hasRoom_ = renderTarget_;
        stale_ = !renderTarget_;
        partsFrom_ = -1;
    }
    return glName_ != 0;
}

void Texture::makeGlTexture() { glName_ = newGlTexture(); }

// On success the pixels are left premultiplied, no longer straight. On 0 neither they nor the room
// have been touched, so the room is still the caller's.
std::uint32_t Texture::makeGlTextureOf(Image& pixels, std::uint32_t room) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > largest || pixels.height > largest ||
        pixels.rgba.size() != bytesFor(pixels.width, pixels.height)) {
        return 0;
    }
    premultiply(pixels.rgba.data(), pixels.rgba.data(), pixels.rgba.size() / 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint n = room;
    if (room) {
        glBindTexture(GL_TEXTURE_2D, n);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data());
    } else {
        n = newGlTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return n;
}

Texture* Texture::adoptFromGpu(const std::string& file, int width, int height, std::uint32_t glName) {
    if (gpu::generation() == 0 || width <= 0 || height <= 0 || glName == 0) return nullptr;
    auto* t = new Texture(width, height, file);
    t->fromFile_ = true;
    // With the generation current and stale_ false, glName has nothing to make or send and so does
    // not look for pixels in memory.
    t->generation_ = gpu::generation();
    t->glName_ = glName;
    t->hasRoom_ = true;
    t->stale_ = false;
    return autoreleased(t);
}

Texture* Texture::createFilledOnGpu(const std::string& file, int width, int height) {
    if (gpu::generation() == 0 || width <= 0 || height <= 0) return nullptr;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest) return nullptr;
    auto* t = new Texture(width, height, file);
    t->fromFile_ = true;
    t->generation_ = gpu::generation();
    t->makeGlTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The pixels come from elsewhere; left stale, the next glName would run uploadAll with none in
    // memory and lose what was put there.
    t->stale_ = false;
    return autoreleased(t);
}

std::uint32_t Texture::glName() {
    if (gpu::generation() == 0 || !makeName()) return 0;
    // With 256 of 600 rows sent, rows 256 to 599 go now. partsFrom_ returns to -1 before
    // uploadRows, which drops a file's pixels only then.
    if (stale_ && partsFrom_ >= 0) { // prepareSome has begun: the rows still behind follow
        staleFrom_ = partsFrom_;
        staleTo_ = height_;
        partsFrom_ = -1;
        stale_ = false;
    }
    if (stale_) {
        uploadAll();
    } else if (staleFrom_ < staleTo_) {
        uploadRows();
    }
    return glName_;
}

void Texture::uploadAll() {
    glBindTexture(GL_TEXTURE_2D, glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t pixels = image_.rgba.size() / 4;
    std::uint8_t* data = nullptr;
    if (fromFile_) {
        // The file can give the straight pixels again: premultiply in place
        // and let them go once sent.
        data = image_.rgba.data();
        premultiply(data, data, pixels);
    } else if (pixels) {
        // These straight pixels must survive for later changes and new contexts, so the
        // premultiplied ones go into a buffer of their own.
        data = scratch(image_.rgba.size());
        premultiply(image_.rgba.data(), data, pixels);
    }
    if (hasRoom_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        hasRoom_ = true;
    }
    if (fromFile_) dropFilePixels();
    stale_ = false;
    staleFrom_ = staleTo_ = 0;
}

// For a 1024x600 texture and 1048576 bytes, a row takes 4096 bytes, so a call sends up to 256
// rows. The first call makes the room, the next three send 256, 256 and 88 rows, and the last
// returns true. Room taken over by useGpuRoom saves that first call.
bool Texture::prepareSome(std::size_t bytes) {
    if (gpu::generation() == 0) return false;
    if (renderTarget_ || !makeName()) return true; // nothing to send, or it cannot be drawn
    if (!stale_) {
        glName(); // rows changed since, if any
        return true;
    }
    if (!hasRoom_) { // the room made, its pixels to follow from the next call
        glBindTexture(GL_TEXTURE_2D, glName_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        hasRoom_ = true;
        partsFrom_ = 0;
        return false;
    }
    if (partsFrom_ < 0) partsFrom_ = 0;
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    // At least one row, so that a small limit still reaches the end; the inner max avoids dividing
    // by zero for a width of 0.
    const int rows = static_cast<int>(std::max<std::size_t>(1, bytes / std::max<std::size_t>(stride, 1)));
    staleFrom_ = partsFrom_;
    staleTo_ = std::min(height_, partsFrom_ + rows);
    // Moved on before uploadRows: not being negative, it keeps uploadRows from dropping the
    // pixels, which is left to the end of this method.
    partsFrom_ = staleTo_;
    uploadRows();
    if (partsFrom_ < height_) return false;
    partsFrom_ = -1;
    stale_ = false;
    if (fromFile_) dropFilePixels();
    return true;
}

std::uint32_t Texture::giveUpGpuRoom() {
    if (renderTarget_ || !glName_ || generation_ != gpu::generation() || !hasRoom_) return 0;
    const std::uint32_t name = glName_;
    // With no name left, the destructor cannot delete a GL texture that is now another's.
    glName_ = 0;
    generation_ = 0; // as after a lost context: made again if drawn
    hasRoom_ = false;
    return name;
}

void Texture::useGpuRoom(std::uint32_t name) {
    const std::uint32_t now = gpu::generation();
    if (name == 0 || now == 0) return;
    if (renderTarget_ || (glName_ && generation_ == now)) {
        const GLuint n = name;
        glDeleteTextures(1, &n);
        return;
    }
    glName_ = name;
    // Stops makeName from making a second GL texture, but also from reading the file, so the
    // pixels must still be in memory. stale_ then has all of them sent over whatever the room
    // held.
    generation_ = now;
    hasRoom_ = true;
    stale_ = true;
    partsFrom_ = -1;
}

void Texture::dropFilePixels() {
    freeOffFrame(std::move(image_.rgba));
    // A fresh Image clears the sides too, so image() reports no size without pixels.
    image_ = Image{};
}

// The storage must exist already, as only glTexSubImage2D is used. The top row lies at y 0 of the
// GL texture, so the band has the same offset in memory and on the GPU.
void Texture::uploadRows() {
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    const std::size_t bytes = static_cast<std::size_t>(staleTo_ - staleFrom_) * stride;
    std::uint8_t* data = scratch(bytes);
    premultiply(image_.rgba.data() + staleFrom_ * stride, data, bytes / 4);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom_, width_, staleTo_ - staleFrom_, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // A picture file's pixels go once all are sent (the rest of a prepareSome).
    if (fromFile_ && staleTo_ == height_ && partsFrom_ < 0) dropFilePixels();
    staleFrom_ = staleTo_ = 0;
}

} // namespace engine
