#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/Stage.h"
#include "engine/core/View.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Texture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Layer.h"

namespace engine {

namespace {

Renderer* currentRenderer = nullptr;

// For 800x600 the scales are 1/400 and 1/300, so (400, 300) lands on (0, 0) and (800, 600) on (1,
// 1). An empty side gives scale 0 instead of a division by zero.
Affine projectionFor(Size size) {
    // Target pixels (origin bottom left) to clip space (-1..1).
    float sx = size.width > 0 ? 2.0f / size.width : 0;
    float sy = size.height > 0 ? 2.0f / size.height : 0;
    return Affine{sx, 0, 0, sy, -1, -1};
}

// Rectangles that do not meet give a side of 0, never a negative one: 0..10 and 20..30 have x0 =
// 20 and x1 = 10, so width 0. pushClip() tests for this.
Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX());
    float y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX());
    float y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

Renderer::Renderer() : vertices_(kMaxQuadsPerCall * 4) {
    currentRenderer = this;
    // Every quad uses the same index pattern; one static index buffer serves all.
    std::vector<std::uint16_t> indices(kMaxQuadsPerCall * 6);
    for (std::size_t q = 0; q < kMaxQuadsPerCall; ++q) {
        auto base = static_cast<std::uint16_t>(q * 4);
        std::uint16_t* i = &indices[q * 6];
        i[0] = base;
        i[1] = static_cast<std::uint16_t>(base + 1);
        i[2] = static_cast<std::uint16_t>(base + 2);
        i[3] = static_cast<std::uint16_t>(base + 2);
        i[4] = static_cast<std::uint16_t>(base + 1);
        i[5] = static_cast<std::uint16_t>(base + 3);
    }
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(ShaderProgram::kPositionLocation);
    glEnableVertexAttribArray(ShaderProgram::kColorLocation);
    glEnableVertexAttribArray(ShaderProgram::kTexCoordLocation);
    // Every frame draws with the standard program: built now, with the
    // renderer, so that the first frame only draws.
    ShaderProgram::standardTextured()->builds();

    Image white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = Texture::create(std::move(white), "white");
    white_->retain();
    targets_.reserve(4);
    clips_.reserve(16);
    afterFrame_.reserve(4);
}

// The buffers are deleted by name, so the context they were made in has to be current here.
Renderer::~Renderer() {
    white_->release();
    GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
    currentRenderer = nullptr;
}

Renderer* Renderer::current() { return currentRenderer; }

// The hook holds `this`, so the renderer must live as long as the stage may draw.
void Renderer::attachTo(Stage& stage, std::function<void()> present) {
    stage.setDrawHook([this, present = std::move(present)](Scene* scene) {
        drawFrame(scene);
        if (present) present();
    });
}

void Renderer::afterNextFrame(std::function<void()> task) { afterFrame_.push_back(std::move(task)); }

void Renderer::drawFrame(Scene* scene) {
    const Stage& stage = Stage::shared();
    const Rect view = stage.viewRect();
    const Affine toView = scene ? fitInto(scene->contentSize(), view.size) : Affine::identity();
    // Where the scene lies in the view: black there, as every frame always
    // was; bars around it.
    const Rect drawn = scene ? toView.apply(Rect{{0, 0}, scene->contentSize()}) : Rect{{0, 0}, view.size};
    const Rect sceneOnSurface{view.origin + drawn.origin, drawn.size};
    if (sceneOnSurface != Rect{{0, 0}, stage.surfaceSize()}) drawBars(stage.surfaceSize());
    beginTarget(0, view.size, nullptr, view.origin);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::lround(sceneOnSurface.minX())), static_cast<GLint>(std::lround(sceneOnSurface.minY())),
              static_cast<GLsizei>(std::lround(sceneOnSurface.size.width)),
              static_cast<GLsizei>(std::lround(sceneOnSurface.size.height)));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyScissor();
    // A screen fitted into a view of another shape shows only its own
    // rectangle: what it keeps beyond its edges (a room's other pages)
    // stays hidden as it was, and the bars show there.
    const bool fitted = drawn != Rect{{0, 0}, view.size};
    if (scene && (!fitted || pushClip(drawn))) {
        visit(scene, toView, 255);
        if (fitted) popClip();
    }
    endTarget();
    last_ = counting_;
    counting_ = {};
    // Tasks queued by these tasks wait for the frame after.
    auto tasks = std::move(afterFrame_);
    afterFrame_.clear();
    for (auto& task : tasks) task();
}

void Renderer::beginTarget(std::uint32_t framebuffer, Size size, const Texture* texture, Vec2 origin) {
    flush();
    targets_.push_back({framebuffer, size, texture, origin});
    applyTarget();
}

void Renderer::drawBars(Size surface) {
    beginTarget(0, surface);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::string& name = Stage::shared().barPicture();
    const std::optional<Picture> tile = name.empty() ? std::nullopt : Pictures::shared().find(name);
    if (tile && tile->rect.size.width > 0 && tile->rect.size.height > 0) {
        // Tiles from the bottom left corner; the view is drawn over them.
        const TexCoords coords = texCoordsOf(*tile->texture, tile->rect);
        const Size step = tile->rect.size;
        for (float y = 0; y < surface.height; y += step.height) {
            for (float x = 0; x < surface.width; x += step.width) {
                drawQuad(tile->texture.get(), nullptr, Affine{1, 0, 0, 1, x, y}, Rect{{0, 0}, step}, coords, {}, 255);
            }
        }
    }
    endTarget();
}

// After a nested target the one beneath is applied again. Popping the outermost leaves GL as it
// is, and the next beginTarget() sets everything.
void Renderer::endTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    if (!targets_.empty()) applyTarget();
}

void Renderer::applyTarget() {
    const Target& t = targets_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(static_cast<GLint>(t.origin.x), static_cast<GLint>(t.origin.y), static_cast<GLsizei>(t.size.width),
               static_cast<GLsizei>(t.size.height));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    appliedBlend_ = BlendMode::Normal;
    projection_ = projectionFor(t.size);
    applyScissor();
}

void Renderer::visit(Node* node, const Affine& parentWorld, std::uint8_t parentOpacity) {
    if (!node->isVisible()) return;
    const Affine world = parentWorld * node->nodeToParentTransform();
    // Half of half: 128 * 128 / 255 gives 64. A node that does not cascade ignores its parent's
    // opacity.
    const auto opacity = static_cast<std::uint8_t>(
        node->cascadesOpacity() ? node->opacity() * unsigned{parentOpacity} / 255 : node->opacity());
    const Rect* clip = node->clipRegion();
    // Nothing of a subtree clipped away entirely can show: it is skipped (a
    // scrolling list's cells out of view, say).
    if (clip && !pushClip(world.apply(*clip))) return;

    const auto& children = node->children();
    // Children below zero are drawn behind the node, the rest in front. One pass suffices only if
    // the list is sorted by z order: a negative child after another would be drawn in front.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) visit(children[i], world, opacity);
    node->draw(*this, world, opacity);
    for (; i < children.size(); ++i) visit(children[i], world, opacity);

    // Reached only when pushClip() returned true, so pushes and pops stay paired.
    if (clip) popClip();
}

void Renderer::drawSolid(const Affine& world, const Rect& local, Color3 color, std::uint8_t opacity) {
    // All four corners sample the centre of the white pixel.
    drawQuad(white_, nullptr, world, local, TexCoords{0.5f, 0.5f, 0.5f, 0.5f}, color, opacity);
}

// The rectangle is in pixels from the bottom left. In a texture 200 high, y 0..50 gives 0 and
// 0.25, turned into 1 and 0.75 when the top row comes first.
TexCoords texCoordsOf(const Texture& texture, const Rect& rect) {
    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    // A texture's first row is its top row, except for render targets,
    // drawn bottom row first.
    TexCoords coords{rect.minX() / w, rect.minY() / h, rect.maxX() / w, rect.maxY() / h};
    if (!texture.rowsBottomUp()) {
        coords.bottom = 1 - coords.bottom;
        coords.top = 1 - coords.top;
    }
    return coords;
}

void Renderer::drawQuad(Texture* texture, ShaderProgram* program, const Affine& world, const Rect& local,
                        const TexCoords& coords, Color3 color, std::uint8_t opacity, BlendMode blend) {
    if (!texture || opacity == 0) return;
    // Corners in clip space, in the order the index pattern expects: bottom
    // left, bottom right, top left, top right.
    const Affine m = projection_ * world;
    const Vec2 corners[4] = {m.apply(Vec2{local.minX(), local.minY()}), m.apply(Vec2{local.maxX(), local.minY()}),
                             m.apply(Vec2{local.minX(), local.maxY()}), m.apply(Vec2{local.maxX(), local.maxY()})};
    // The box around the corners also covers rotated quads; it may keep one that just misses the
    // visible part, but drops none that shows.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // A quad wholly outside what can be drawn adds nothing, and is left out
    // before it can end a batch.
    if (x1 < visible_.minX() || x0 > visible_.maxX() || y1 < visible_.minY() || y0 > visible_.maxY()) return;
    // Resolved before the comparison, so a null program and the standard one share a batch.
    if (!program) program = ShaderProgram::standardTextured();
    if (texture != batchTexture_ || program != batchProgram_ || blend != batchBlend_ ||
        quads_ == kMaxQuadsPerCall) {
        // Reading a texture while drawing into it is undefined in GL, so such a quad is dropped.
        // Testing only here is enough: flush() leaves batchTexture_ null at each change of target,
        // so this texture can never become the batch's own.
        if (!targets_.empty() && texture == targets_.back().texture) return;
        flush();
        batchTexture_ = texture;
        batchProgram_ = program;
        batchBlend_ = blend;
    }
    const unsigned a = opacity;
    // Colour is premultiplied to suit the blend function: red 200 at opacity 128 becomes 100.
    const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(color.r * a / 255),
                                  static_cast<std::uint8_t>(color.g * a / 255),
                                  static_cast<std::uint8_t>(color.b * a / 255), opacity};
    const float us[2] = {coords.left, coords.right};
    const float vs[2] = {coords.bottom, coords.top};
    Vertex* out = &vertices_[quads_ * 4];
    for (int i = 0; i < 4; ++i, ++out) {
        out->x = corners[i].x;
        out->y = corners[i].y;
        std::copy(rgba, rgba + 4, out->color);
        // Bit 0 of the corner number picks left or right, bit 1 bottom or top: corner 2, top left,
        // takes us[0] and vs[1].
        out->u = us[i & 1];
        out->v = vs[i >> 1];
    }
    ++quads_;
}

void Renderer::flush() {
    // The next quad starts a new batch, whatever it shows (after a change of
    // target it may show what was drawn into before).
    Texture* texture = std::exchange(batchTexture_, nullptr);
    ShaderProgram* program = std::exchange(batchProgram_, nullptr);
    const std::size_t quads = std::exchange(quads_, 0);
    if (quads == 0) return;
    // Falls back to the standard program. If that fails too the batch is lost, not kept: quads_ is
    // already 0.
    if (!program->use() && !ShaderProgram::standardTextured()->use()) return;
    if (batchBlend_ != appliedBlend_) {
        // Premultiplied colour: over is (1, 1 - alpha), adding is (1, 1).
        glBlendFunc(GL_ONE, batchBlend_ == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        appliedBlend_ = batchBlend_;
    }
    const GLuint textureName = texture->glName();
    if (!textureName) return; // it cannot be had; the texture has said why
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureName);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // The pointers are offsets into the buffer bound to GL_ARRAY_BUFFER, so they follow its
    // binding. GL_TRUE on the colour maps bytes 0..255 to 0..1.
    glVertexAttribPointer(ShaderProgram::kPositionLocation, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(ShaderProgram::kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(ShaderProgram::kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    ++counting_.drawCalls;
    counting_.quads += static_cast<unsigned>(quads);
}

// A clip can only narrow the one around it: 80..150 inside 0..100 becomes 80..100. On false
// nothing was pushed, so popClip() must not be called; and as the test precedes flush(), a skipped
// subtree does not end the batch.
bool Renderer::pushClip(const Rect& world) {
    const Rect outer = !clips_.empty()    ? clips_.back()
                       : targets_.empty() ? world
                                          : Rect{{0, 0}, targets_.back().size};
    const Rect r = intersection(outer, world);
    if (r.size.width <= 0 || r.size.height <= 0) return false;
    flush();
    clips_.push_back(r);
    applyScissor();
    return true;
}

void Renderer::popClip() {
    flush();
    clips_.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    // What can be drawn, in clip space: the whole target, or the clip.
    visible_ = Rect{-1, -1, 2, 2};
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        const Vec2 lo = projection_.apply(Vec2{c.minX(), c.minY()});
        const Vec2 hi = projection_.apply(Vec2{c.maxX(), c.maxY()});
        visible_ = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Whole pixels whose centres lie inside the rectangle.
    const Vec2 o = targets_.empty() ? Vec2{} : targets_.back().origin;
    const Rect r{clips_.back().origin + o, clips_.back().size};
    const auto x0 = static_cast<GLint>(std::lround(r.minX()));
    const auto y0 = static_cast<GLint>(std::lround(r.minY()));
    const auto x1 = static_cast<GLint>(std::lround(r.maxX()));
    const auto y1 = static_cast<GLint>(std::lround(r.maxY()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

} // namespace engine
