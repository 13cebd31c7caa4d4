/*
 * Draws node trees into a texture, shows that texture through a child sprite, and can read it back
 * or write it as a PNG. Drawing goes begin(), any number of drawTree() calls, then end();
 * `drawing_` makes the later calls do nothing if begin() did not succeed. The framebuffer is made
 * only when begin() or readPixels() needs it, and again for each new GL context. Reading back also
 * converts the pixels from GL's layout to that of Image: top row first, straight alpha.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* kTag = "render texture";

Renderer* rendererFor(const char* what) {
    Renderer* renderer = Renderer::current();
    if (!renderer) log(LogPriority::Warning, kTag, "cannot %s: there is no renderer", what);
    return renderer;
}

bool hasPngExtension(const std::string& path) {
    // The length is checked first because substr would otherwise start from a wrapped, huge
    // position. Case is ignored, so "shot.PNG" passes.
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png";
}

// Straight alpha from premultiplied, rounded.
void unpremultiply(std::uint8_t* p, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        unsigned a = p[3];
        // With alpha 0 there is no colour to recover and the division would fail; with 255 both
        // forms are the same.
        if (a == 0 || a == 255) continue;
        // Adding half of the divisor rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. A channel larger than its alpha would pass 255, as 200 at alpha 100 gives 510, so
        // the result is capped.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
}

} // namespace

RenderTexture::RenderTexture() {
    setClassName("RenderTexture");
    setAnchorPoint({0.5f, 0.5f});
}

RenderTexture::~RenderTexture() {
    // A framebuffer of another generation went with its context, and its number may now name a
    // different object, so it is not deleted.
    if (framebuffer_ && generation_ == gpu::generation()) {
        GLuint n = framebuffer_;
        glDeleteFramebuffers(1, &n);
    }
}

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log(LogPriority::Warning, kTag, "cannot make one of %dx%d pixels", width, height);
        return nullptr;
    }
    auto* rt = autoreleased(new RenderTexture());
    rt->texture_ = Texture::createRenderTarget(width, height);
    rt->setContentSize(rt->texture_->size());
    rt->sprite_ = Sprite::createWithTexture(rt->texture_.get());
    // Anchored at its bottom left corner, the sprite covers exactly the content size set above.
    rt->sprite_->setAnchorPoint({0, 0});
    rt->addChild(rt->sprite_);
    return rt;
}

// Makes the framebuffer once per context generation and returns at once while it still fits. After
// a context loss the numbers differ, so a new one is built around the texture's current GL name.
// False when there is no context, no texture name or the GPU refuses the combination; the members
// are then unchanged and the next call tries again.
bool RenderTexture::prepareFramebuffer() {
    const std::uint32_t now = gpu::generation();
    if (now == 0) return false;
    if (generation_ == now) return true;
    const GLuint colour = texture_->glName();
    if (!colour) return false;
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Texture storage made without data has undefined contents, so without this clear a read
    // before the first begin() could return garbage.
    if (status == GL_FRAMEBUFFER_COMPLETE) { // a new picture starts transparent
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log(LogPriority::Error, kTag, "the GPU cannot draw into a %dx%d picture (status 0x%x)", texture_->width(),
            texture_->height(), status);
        glDeleteFramebuffers(1, &fb);
        return false;
    }
    framebuffer_ = fb;
    generation_ = now;
    return true;
}

void RenderTexture::begin() {
    Renderer* renderer = rendererFor("draw");
    // A second begin() before end() is ignored, so it neither nests targets nor wipes what has
    // been drawn so far.
    if (!renderer || drawing_ || !prepareFramebuffer()) return;
    renderer->beginTarget(framebuffer_, texture_->size(), texture_.get());
    // Each begin() starts from a transparent picture; nothing is kept from the previous drawing.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawing_ = true;
}

void RenderTexture::drawTree(Node* tree) {
    Renderer* renderer = Renderer::current();
    if (!drawing_ || !renderer || !tree) return;
    Node* parent = tree->parent();
    Node* root = tree;
    while (root->parent()) root = root->parent();
    // What the running scene shows is drawn as the view shows it.
    const Stage& stage = Stage::shared();
    // Only a tree under the running scene gets the view's transform; others are placed by their
    // own ancestors alone.
    const Affine view = root == stage.runningScene() ? stage.sceneToView() : Affine::identity();
    // The parent's transform and opacity are handed in because the visit starts below it. A tree
    // without a parent starts from the view alone at full opacity, 255.
    renderer->visit(tree, parent ? view * parent->nodeToWorldTransform() : view, parent ? parent->drawnOpacity() : 255);
}

void RenderTexture::end() {
    Renderer* renderer = Renderer::current();
    if (!drawing_ || !renderer) return;
    renderer->endTarget();
    drawing_ = false;
}

Image RenderTexture::readPixels() {
    Image image;
    if (!rendererFor("read back") || !prepareFramebuffer()) return image;
    const int w = texture_->width();
    const int h = texture_->height();
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    // The bound framebuffer is remembered and put back, so that drawing under way goes on into its
    // own target.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL reads the bottom row first; images keep the top row first.
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < h / 2; ++y) {
        std::uint8_t* a = image.pixel(0, y);
        std::uint8_t* b = image.pixel(0, h - 1 - y);
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    unpremultiply(image.rgba.data(), image.rgba.size() / 4);
    return image;
}

bool RenderTexture::writePng(const std::string& path) {
    if (!hasPngExtension(path)) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": only .png files are written", path.c_str());
        return false;
    }
    Image image = readPixels();
    if (image.empty()) return false;
    return engine::writePng(path, image);
}

void RenderTexture::writePngAtNextFrame(const std::string& path) {
    Renderer* renderer = rendererFor("write a picture");
    if (!renderer) return;
    // The callback holds a Ptr to this object and its own copy of the path, so both last until it
    // runs, even if the caller lets go of them before the next frame.
    renderer->afterNextFrame([self = Ptr<RenderTexture>(this), path] { self->writePng(path); });
}

} // namespace engine
