#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GpuContext.h"

namespace engine {

namespace {

constexpr const char* kTag = "texture";

std::size_t bytesFor(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

// The GL copy is premultiplied: colour times alpha, rounded.
void premultiply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        unsigned a = in[3];
        out[0] = static_cast<std::uint8_t>((in[0] * a + 127) / 255);
        out[1] = static_cast<std::uint8_t>((in[1] * a + 127) / 255);
        out[2] = static_cast<std::uint8_t>((in[2] * a + 127) / 255);
        out[3] = static_cast<std::uint8_t>(a);
    }
}

} // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), name_(std::move(name)) {}

Texture::~Texture() {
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

Texture* Texture::createRenderTarget(int width, int height) {
    auto* t = new Texture(width, height, {});
    t->renderTarget_ = true;
    return autoreleased(t);
}

void Texture::updatePixels(std::span<const std::uint8_t> rgba) {
    if (renderTarget_) return;
    if (rgba.size() != image_.rgba.size()) {
        log(LogPriority::Warning, kTag, "\"%s\": new pixels of %zu bytes for a %dx%d texture; kept the old ones",
            name_.c_str(), rgba.size(), width_, height_);
        return;
    }
    std::memcpy(image_.rgba.data(), rgba.data(), rgba.size());
    stale_ = true;
}

std::uint32_t Texture::glName() {
    std::uint32_t now = gpu::generation();
    if (now == 0) return 0;
    if (generation_ != now) { // first draw, or the old context is gone
        glName_ = 0;
        generation_ = now;
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        if (width_ > largest || height_ > largest) {
            log(LogPriority::Warning, kTag, "\"%s\": %dx%d pixels is more than this GPU holds (%d a side); not drawn",
                name_.c_str(), width_, height_, largest);
            return 0;
        }
        GLuint n = 0;
        glGenTextures(1, &n);
        glName_ = n;
        glBindTexture(GL_TEXTURE_2D, n);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (renderTarget_) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        stale_ = !renderTarget_;
    }
    if (stale_ && glName_) upload();
    return glName_;
}

void Texture::upload() {
    // One scratch buffer for every upload: a paint surface re-uploads at
    // every touch step, and allocating each time would be wasted work.
    static std::vector<std::uint8_t> scratch;
    scratch.resize(image_.rgba.size());
    premultiply(image_.rgba.data(), scratch.data(), image_.rgba.size() / 4);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 scratch.empty() ? nullptr : scratch.data());
    stale_ = false;
}

} // namespace engine
