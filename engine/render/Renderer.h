#pragma once
// Draws node trees with OpenGL ES 2.0. The game never calls GL: it builds
// nodes, and the renderer walks the running scene each frame.
//
// The walk visits visible nodes in drawing order (children with negative
// z-order, the node, the other children), each with its world transform and
// drawn opacity (own opacity times the drawn opacity of the parent it
// cascades from), and calls the node's draw hook; nodes add quads through
// drawQuad. Consecutive quads with the same texture, program and blend mode
// go out in one draw call; a change of any of them or of the clipping
// rectangle ends the batch. A quad wholly outside the target, or outside
// the clipping rectangle, is left out: it is not counted, sent or batched. Clipping rectangles nest: each is intersected with its parent's; a
// turned clipping node clips to the upright box around its turned rectangle.
//
// Alpha is premultiplied on the GPU: textures are uploaded premultiplied,
// vertex colours are premultiplied, blending is (ONE, ONE_MINUS_SRC_ALPHA).
//
// One renderer exists at a time, made after the window (it needs a current
// GL context) and destroyed before it. It owns its GL buffers; it does not
// own the nodes it draws. Per-quad drawing allocates nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Node;
class Scene;
class Stage;
class ShaderProgram;
class Texture;

// How a quad's colour meets what is already drawn.
enum class BlendMode {
    Normal,   // painted over, by its alpha (the default)
    Additive, // added to it: glows and sparkles
};

// Texture coordinates of a quad's edges (0..1; t = 0 is the texture's first row).
struct TexCoords {
    float left = 0, bottom = 1, right = 1, top = 0;
};

// The coordinates of `rect` (in pixels, from the texture's bottom left) of a
// texture, whichever order its rows are stored in.
TexCoords texCoordsOf(const Texture& texture, const Rect& rect);

class Renderer {
public:
    // Quads one draw call can hold; a longer run of equal state takes more calls.
    static constexpr std::size_t kMaxQuadsPerCall = 16384;

    struct FrameStats {
        unsigned drawCalls = 0;
        unsigned quads = 0;
    };

    // Needs a current GL context (a Window).
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer that exists, or null.
    static Renderer* current();

    // Draws a frame on the stage's surface: the bars (the stage's bar
    // picture tiled over the surface), then the view, cleared to opaque
    // black where the scene lies and the scene drawn fitted into it
    // (Stage::sceneToView); sends every batch, then runs the tasks queued
    // for after this frame. A null scene leaves the view black.
    void drawFrame(Scene* scene);
    // Makes drawFrame the stage's draw hook (until the stage shuts down);
    // `present`, when given, runs after each frame is drawn (the headless
    // host finishes the frame there: Window::present).
    void attachTo(Stage& stage, std::function<void()> present = {});
    // Runs `task` once, right after the next frame has been drawn. Tasks
    // still waiting when the renderer goes are dropped without running.
    void afterNextFrame(std::function<void()> task);
    // Draw calls and quads of the last frame drawn (render-texture passes
    // made since the frame before count towards it).
    FrameStats lastFrame() const { return last_; }

    // ---- for node draw hooks --------------------------------------------
    // Adds the rectangle `local` of a node's space, placed by `world` (node
    // space to target pixels), showing `coords` of the texture, tinted by
    // `color` and faded by `opacity`, blended by `blend`. Null program: the
    // standard one; a program that cannot be built also falls back to it.
    // Null texture: nothing. The texture and program must live until the
    // batch is sent (at the latest when the pass ends), as the ones a node
    // holds do.
    void drawQuad(Texture* texture, ShaderProgram* program, const Affine& world, const Rect& local,
                  const TexCoords& coords, Color3 color, std::uint8_t opacity, BlendMode blend = BlendMode::Normal);
    // A rectangle of one colour.
    void drawSolid(const Affine& world, const Rect& local, Color3 color, std::uint8_t opacity);
    // Draws the subtree at `node` as it would be drawn under a parent with
    // world transform `parentWorld` and drawn opacity `parentOpacity`, into
    // the current target (drawFrame and render textures set one).
    void visit(Node* node, const Affine& parentWorld, std::uint8_t parentOpacity);

    // ---- render targets (render textures) -------------------------------
    // Sends pending quads, then draws into `framebuffer` of `size` pixels
    // until endTarget. Targets nest. Quads showing `texture` (the target's
    // own colour texture, if any) are skipped: GL cannot read a texture
    // while drawing into it.
    // `origin` places the target's pixels on the framebuffer (the view on
    // the surface).
    void beginTarget(std::uint32_t framebuffer, Size size, const Texture* texture = nullptr, Vec2 origin = {});
    // Sends pending quads and goes back to the previous target (with no
    // matching beginTarget it only sends them).
    void endTarget();

private:
    struct Vertex {
        float x, y;
        std::uint8_t color[4];
        float u, v;
    };
    struct Target {
        std::uint32_t framebuffer;
        Size size;
        const Texture* texture;
        Vec2 origin;
    };

    void flush();
    void drawBars(Size surface);
    void applyTarget();
    void applyScissor();
    // False, changing nothing, when no pixel of the target is left to draw.
    bool pushClip(const Rect& world);
    void popClip();

    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    std::vector<Vertex> vertices_; // kMaxQuadsPerCall * 4, reused
    std::size_t quads_ = 0;
    Texture* batchTexture_ = nullptr;
    ShaderProgram* batchProgram_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    BlendMode appliedBlend_ = BlendMode::Normal; // what GL is set to
    Texture* white_ = nullptr; // retained; drawSolid's texture
    std::vector<Target> targets_;
    std::vector<Rect> clips_; // in target pixels, already intersected
    Affine projection_;       // target pixels to clip space
    Rect visible_{-1, -1, 2, 2}; // what can be drawn, in clip space
    std::vector<std::function<void()>> afterFrame_;
    FrameStats counting_;
    FrameStats last_;
};

} // namespace engine
