/*
 * Makes a WebGL 1 context on the page's canvas, fixes the drawing buffer's size once, and
 * afterwards changes only how large the canvas is shown. open() does what can fail before an
 * object exists; the constructor then registers window and context callbacks that carry the
 * object's address, and the destructor clears them. Loss and return of the context go to the GPU
 * objects as a change of generation.
 */
#include "engine/platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GpuContext.h"

namespace engine {

namespace {

EM_BOOL contextLost(int, const void*, void*) {
    gpu::contextDestroyed();
    return EM_TRUE; // the browser may then give it back
}

} // namespace

std::unique_ptr<WebCanvas> WebCanvas::open(const SurfaceAttributes& surface, std::string& problem, bool readable) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // Opaque, like a screen: the page never shows through.
    attributes.alpha = EM_FALSE;
    // WebGL takes only yes or no here: any positive number of bits asks for the buffer, and the
    // browser picks its depth.
    attributes.depth = surface.depth > 0;
    attributes.stencil = surface.stencil > 0;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = readable;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kSelector, &attributes);
    if (context <= 0) {
        problem = "this browser offers no WebGL to draw the game with";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);

    // The stylesheet makes the canvas fill the window; its buffer gets as
    // many pixels as the screen shows there.
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // 800 CSS pixels at a ratio of 1.5 give 1200. A canvas without a size still gets one pixel, as
    // fitToWindow() divides by the buffer's sides.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    emscripten_set_canvas_element_size(kSelector, width, height);

    std::unique_ptr<WebCanvas> canvas(
        new WebCanvas(context, {static_cast<float>(width), static_cast<float>(height)}));
    canvas->fitToWindow(cssWidth, cssHeight);
    gpu::contextCreated();
    return canvas;
}

WebCanvas::WebCanvas(int context, Size buffer) : context_(context), buffer_(buffer) {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   [](int, const EmscriptenUiEvent* event, void* self) {
                                       static_cast<const WebCanvas*>(self)->fitToWindow(event->windowInnerWidth,
                                                                                        event->windowInnerHeight);
                                       return EM_FALSE;
                                   });
    emscripten_set_webglcontextlost_callback(kSelector, this, EM_FALSE, contextLost);
    emscripten_set_webglcontextrestored_callback(kSelector, this, EM_FALSE, [](int, const void*, void* self) {
        auto* canvas = static_cast<WebCanvas*>(self);
        // The order matters: the context is current before the new generation is announced, and
        // both come before the owner's callback, which may make GL objects at once.
        emscripten_webgl_make_context_current(canvas->context_);
        gpu::contextCreated();
        if (canvas->restored_) canvas->restored_();
        return EM_TRUE;
    });
}

// The callbacks go first, so none can reach a dead object; the generation drops to 0 before the
// context goes.
WebCanvas::~WebCanvas() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(kSelector, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(kSelector, nullptr, EM_FALSE, nullptr);
    gpu::contextDestroyed();
    emscripten_webgl_destroy_context(context_);
}

// With a 1200x900 buffer shown at 800x600, (100, 50) becomes (150, 825): scaled by 1.5, then y
// flipped.
Vec2 WebCanvas::toWindow(double cssX, double cssY) const {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    const double sx = cssWidth > 0 ? buffer_.width / cssWidth : 1;
    const double sy = cssHeight > 0 ? buffer_.height / cssHeight : 1;
    return {static_cast<float>(cssX * sx), static_cast<float>(buffer_.height - cssY * sy)};
}

// The smaller ratio wins: a 1200x900 buffer in a 1000x600 window is shown at 800x600.
void WebCanvas::fitToWindow(double windowWidth, double windowHeight) const {
    const double scale = std::min(windowWidth / buffer_.width, windowHeight / buffer_.height);
    emscripten_set_element_css_size(kSelector, buffer_.width * scale, buffer_.height * scale);
}

} // namespace engine
