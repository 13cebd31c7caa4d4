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
// The drawing buffer takes the canvas's size on the page, which fills the
// browser window, in device pixels: the game lays out for the browser
// window as it would for a tablet's screen. When the window changes size
// later, the buffer keeps its size (the running screen was laid out for it)
// and the canvas is shown as large as fits, its sides in proportion.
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
    // window pixels the engine uses (origin bottom left).
    Vec2 toWindow(double cssX, double cssY) const;

    // Runs after a lost context is back and current again.
    void onRestored(std::function<void()> restored) { restored_ = std::move(restored); }

private:
    WebCanvas(int context, Size buffer);
    void fitToWindow(double windowWidth, double windowHeight) const;

    int context_; // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    Size buffer_;
    std::function<void()> restored_;
};

} // namespace engine
