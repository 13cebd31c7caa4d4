#pragma once
// The drawing view: one SDL2 window with an OpenGL ES 2.0 context.
//
// Use:
//     engine::WindowOptions options;          // "Witch Party", 1024 x 768
//     options.offscreen = headless;           // no display needed (EGL, llvmpipe)
//     auto window = engine::Window::open(options);
//     if (!window) return 1;                   // the reason is logged
//     engine::Renderer renderer;               // needs the current context
//     ... each frame: stage.frame(dt); window->present();
//     window.reset();                          // the context and GL objects go away
//
// The window initialises SDL's video subsystem itself and shuts it down when
// it is destroyed (SDL counts subsystem users, so the host's own SDL_Init
// calls for audio or events stay valid). Only one window exists at a time.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/math/Geometry.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Witch Party";
    int width = 1024;
    int height = 768;
    bool fullscreen = false; // desktop full screen, at the display's size
    // The player may resize and maximise it.
    bool resizable = false;
    // Opens unseen, for the host to size and place before showing it.
    bool hidden = false;
    // Bits of the colour, depth and stencil buffers (the application's ask).
    SurfaceAttributes surface;
    // Renders with no display through SDL's "offscreen" video driver (EGL on
    // Mesa's llvmpipe): for tests, headless runs and CI. Overrides
    // SDL_VIDEODRIVER. Otherwise SDL_VIDEODRIVER picks the driver when set,
    // else SDL tries the drivers that show a window (never "offscreen" or
    // "dummy", so a window nobody can see is never opened).
    bool offscreen = false;
    // Buffer swaps wait for the display's refresh (an offscreen window has none).
    bool vsync = true;
};

// Why a window did not open.
struct WindowFailure {
    enum class Kind {
        NoDisplay, // no video driver could start: nothing to show a window on
        NoWindow,  // the driver started but made no window of that size
        NoContext, // no OpenGL ES 2.0 context of the asked kind
        TooLarge,  // the drawable is larger than the GPU's textures and renderbuffers
    };
    Kind kind = Kind::NoDisplay;
    std::string message; // one line, SDL's own reason included
};

// The largest texture and renderbuffer side the GPU takes (GL_MAX_*_SIZE).
struct GpuLimits {
    int texture = 0;
    int renderbuffer = 0;
};

// Why a drawable of this size is beyond the GPU (render textures and
// read-backs of the whole window need a texture and a renderbuffer that
// large), in words that follow "is too large: "; nullopt when it fits.
std::optional<std::string> beyondGpuLimits(int width, int height, const GpuLimits& limits);

class Window {
public:
    // Opens the window and makes its GL ES 2.0 context current. Returns null
    // when it cannot: with `failure` given, the reason goes there for the
    // caller to tell; else it is logged in one line.
    static std::unique_ptr<Window> open(const WindowOptions& options, WindowFailure* failure = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels (may differ from the asked size on
    // high-density screens or when fullscreen).
    Size drawableSize() const;
    // Shows what was drawn since the last call (swaps the buffers). An
    // offscreen window has nothing to show: it waits until the frame is
    // drawn, so that a software rasteriser never piles up unfinished frames
    // (and the memory they hold) while the program runs ahead.
    void present();
    // The SDL window, for the host's event handling; owned by this object.
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window(SDL_Window* window, void* context, bool offscreen)
        : window_(window), context_(context), offscreen_(offscreen) {}

    SDL_Window* window_;
    void* context_; // SDL_GLContext
    bool offscreen_;
    // The GPU loader's hidden window and shared context (GpuLoader.h), if made.
    SDL_Window* loaderWindow_ = nullptr;
    void* loaderContext_ = nullptr;
};

} // namespace engine
