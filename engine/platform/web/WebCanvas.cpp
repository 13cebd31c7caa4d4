/*
 * Ties the page's canvas to the engine: it makes the WebGL context, keeps the drawing buffer at
 * the screen's resolution and converts page positions into view pixels. open() makes the context
 * current before it builds the object, whose constructor registers the browser's callbacks with
 * `this`. From then on resizes arrive in followPage, and a lost or restored context is passed on
 * to the GPU generation count, by which GL objects know whether their handles still hold.
 */
#include "engine/platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Stage.h"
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
    // WebGL takes only yes or no here, so any positive number of bits asks for the buffer.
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

    std::unique_ptr<WebCanvas> canvas(new WebCanvas(context, {}));
    // This first sizing happens before the caller can set onResized, so nobody is told of it; the
    // owner reads drawableSize() instead.
    canvas->followPage();
    gpu::contextCreated();
    return canvas;
}

void WebCanvas::followPage() {
    // The stylesheet makes the canvas fill the window; its buffer gets as
    // many pixels as the screen shows there.
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // Rounded to whole pixels: 800.5 CSS pixels at a ratio of 1.25 are 1000.625, so 1001. A canvas
    // without any extent still gets a buffer of 1 by 1.
    const Size size{static_cast<float>(std::max(1L, std::lround(cssWidth * ratio))),
                    static_cast<float>(std::max(1L, std::lround(cssHeight * ratio)))};
    // Setting a canvas's size clears its drawing buffer even when the size is the same, so an
    // unchanged size must stop here.
    if (size == buffer_) return;
    buffer_ = size;
    emscripten_set_canvas_element_size(kSelector, static_cast<int>(size.width), static_cast<int>(size.height));
    if (resized_) resized_(size);
}

WebCanvas::WebCanvas(int context, Size buffer) : context_(context), buffer_(buffer) {
    // The browser keeps the bare `this` pointer, so the object must stay at its address until the
    // destructor clears the callbacks.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   [](int, const EmscriptenUiEvent*, void* self) {
                                       // A resize, a turn of the device or a new pixel ratio (zoom).
                                       static_cast<WebCanvas*>(self)->followPage();
                                       return EM_FALSE;
                                   });
    emscripten_set_webglcontextlost_callback(kSelector, this, EM_FALSE, contextLost);
    emscripten_set_webglcontextrestored_callback(kSelector, this, EM_FALSE, [](int, const void*, void* self) {
        auto* canvas = static_cast<WebCanvas*>(self);
        // The order matters: the context must be current before the new generation is announced,
        // and both must be done before restored_ makes GL objects again.
        emscripten_webgl_make_context_current(canvas->context_);
        gpu::contextCreated();
        if (canvas->restored_) canvas->restored_();
        return EM_TRUE;
    });
}

WebCanvas::~WebCanvas() {
    // The callbacks go first, as they hold `this`. The generation ends before the context is
    // destroyed, as GpuContext.h asks.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(kSelector, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(kSelector, nullptr, EM_FALSE, nullptr);
    gpu::contextDestroyed();
    emscripten_webgl_destroy_context(context_);
}

Vec2 WebCanvas::toView(double cssX, double cssY) const {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    // Scales by the buffer's real size and turns y over. With a canvas of 400 by 300 CSS pixels
    // and a buffer of 800 by 600, the point (100, 50) becomes (200, 500) before surfaceToView. A
    // canvas without extent uses a scale of 1, which avoids dividing by zero.
    const double sx = cssWidth > 0 ? buffer_.width / cssWidth : 1;
    const double sy = cssHeight > 0 ? buffer_.height / cssHeight : 1;
    return Stage::shared().surfaceToView(
        {static_cast<float>(cssX * sx), static_cast<float>(buffer_.height - cssY * sy)});
}

} // namespace engine
