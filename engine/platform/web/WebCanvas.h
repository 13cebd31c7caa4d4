#pragma once
// The drawing view in a browser: the page's canvas ("#canvas") with a WebGL 1
// context (OpenGL ES 2.0), through emscripten's HTML5 API. The browser shows
// what a frame drew once the frame's callback returns: there is no present.
//
// Use:
//     std::string problem;
//     auto canvas = engine::WebCanvas::open(app.surfaceAttributes(), problem);
//     if (!canvas) ... tell the player `problem`;
//     engine::Renderer renderer;               // needs the current context
//     stage.setSurfaceSize(canvas->drawableSize());
//
// The canvas fills the browser window (the page's stylesheet) and its
// drawing buffer has as many pixels as the screen shows there (its size
// in CSS pixels times the device pixel ratio). When the window changes
// size, the device turns or the ratio changes (the page is zoomed), the
// buffer takes the new size at once and `onResized` hears it: the game's
// view is laid out in the buffer's pixels, as on a tablet's screen.
//
// The browser may take the WebGL context away (and give it back): the GPU
// objects are told (engine/render/GpuContext.h), and `onRestored` runs once
// the context is current again, for what the owner must make anew.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/math/Geometry.h"

namespace engine {

class WebCanvas {
public:
    // The CSS selector of the page's canvas.
    static constexpr const char* kSelector = "#canvas";

    // Makes the canvas's WebGL 1 context current. Null when the browser has
    // none, with the one line that says so in `problem`. With `readable`,
    // the last frame drawn stays readable from the page's script once the
    // browser has shown it (for tests that read the canvas; it costs a copy
    // a frame).
    static std::unique_ptr<WebCanvas> open(const SurfaceAttributes& surface, std::string& problem,
                                           bool readable = false);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // The drawing buffer's size in pixels.
    Size drawableSize() const { return buffer_; }
    // A point given in CSS pixels from the canvas's top left corner, in the
    // view's pixels the engine uses (origin bottom left, Stage::surfaceToView).
    Vec2 toView(double cssX, double cssY) const;
    // Whether the canvas is taller than wide (a phone or tablet held upright).
    bool portrait() const { return buffer_.height > buffer_.width; }

    // Hears every new size of the drawing buffer, in pixels.
    void onResized(std::function<void(Size)> resized) { resized_ = std::move(resized); }

    // Runs after a lost context is back and current again.
    void onRestored(std::function<void()> restored) { restored_ = std::move(restored); }

private:
    WebCanvas(int context, Size buffer);
    // Sizes the drawing buffer for the canvas's size on the page now; tells
    // onResized when it changed.
    void followPage();

    int context_; // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    Size buffer_;
    std::function<void()> restored_;
    std::function<void(Size)> resized_;
};

} // namespace engine
