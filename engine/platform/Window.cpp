#include "engine/platform/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/GpuContext.h"
#include "engine/render/GpuLoader.h"

namespace engine {

namespace {

constexpr const char* kTag = "window";

void askForSurface(const SurfaceAttributes& s) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, s.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, s.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, s.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, s.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// SDL unloads the GL driver when its video subsystem stops. The driver's
// global memory would then look leaked to the leak checker, and the next
// window would load the whole driver again. Marking every library loaded so
// far (the driver among them) as never to be unloaded avoids both.
void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) {
                if (void* handle = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
            }
            return 0;
        },
        nullptr);
}

// The compiled-in video drivers that show a window, as a list for the
// driver hint: SDL falls back to its offscreen and dummy drivers when no
// display answers, and a window there would run unseen.
std::string displayDrivers() {
    // Wayland finds its compositor through XDG_RUNTIME_DIR or an absolute
    // WAYLAND_DISPLAY; tried without either, its library complains on
    // standard error ahead of our own message.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const bool waylandReachable = (runtime && *runtime) || (display && display[0] == '/');
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !waylandReachable) continue;
        list += (list.empty() ? "" : ",") + name;
    }
    return list;
}

// Hands the failure to the caller, or logs it.
std::unique_ptr<Window> fail(WindowFailure* failure, WindowFailure::Kind kind, std::string message) {
    if (failure) {
        *failure = {kind, std::move(message)};
    } else {
        log(LogPriority::Error, kTag, "%s", message.c_str());
    }
    return nullptr;
}

// A hidden window with a context that shares the current one's objects, for
// the GPU loader (GpuLoader.h); the window's own context is current again
// after. Without one (the driver refuses), pages are sent a part a frame.
std::pair<SDL_Window*, SDL_GLContext> openLoader(SDL_Window* window, SDL_GLContext context) {
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext shared = hidden ? SDL_GL_CreateContext(hidden) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (!shared) {
        log(LogPriority::Debug, kTag, "no second context to send pictures from: %s", SDL_GetError());
        if (hidden) SDL_DestroyWindow(hidden);
        hidden = nullptr;
    }
    SDL_GL_MakeCurrent(window, context); // the shared one is current nowhere until a loader thread takes it
    if (!shared) return {nullptr, nullptr};
    gpu::installLoader({[hidden, shared] { return SDL_GL_MakeCurrent(hidden, shared) == 0; },
                        [hidden] {
                            SDL_GL_MakeCurrent(hidden, nullptr);
                            SDL_TLSCleanup(); // what SDL kept for this thread, which is not SDL's own
                        }});
    return {hidden, shared};
}

} // namespace

std::optional<std::string> beyondGpuLimits(int width, int height, const GpuLimits& limits) {
    const int largest = std::min(limits.texture, limits.renderbuffer);
    if (width <= largest && height <= largest) return std::nullopt;
    const std::string side = std::to_string(largest);
    return "this GPU draws at most " + side + "x" + side + " pixels";
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, WindowFailure* failure) {
    // Offscreen wins over SDL_VIDEODRIVER; otherwise SDL_VIDEODRIVER (which
    // wins over a normal hint) or the display drivers, whatever an earlier
    // window asked for.
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(failure, WindowFailure::Kind::NoDisplay, std::string("cannot start SDL video: ") + SDL_GetError());
    }
    askForSurface(options.surface);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        std::string message = "cannot open a " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                              " window: " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(failure, WindowFailure::Kind::NoWindow, std::move(message));
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::string message = std::string("cannot make an OpenGL ES 2.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(failure, WindowFailure::Kind::NoContext, std::move(message));
    }
    // A drawable past the GPU's limits is refused (see beyondGpuLimits).
    GpuLimits limits;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limits.renderbuffer);
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    if (auto tooLarge = beyondGpuLimits(drawableWidth, drawableHeight, limits)) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(failure, WindowFailure::Kind::TooLarge, std::move(*tooLarge));
    }
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    keepLoadedLibraries();
    gpu::contextCreated();
    auto* opened = new Window(window, context, options.offscreen);
    std::tie(opened->loaderWindow_, opened->loaderContext_) = openLoader(window, context);
    return std::unique_ptr<Window>(opened);
}

Window::~Window() {
    gpu::removeLoader();
    if (loaderContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(loaderContext_));
    if (loaderWindow_) SDL_DestroyWindow(loaderWindow_);
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    gpu::contextDestroyed();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::present() {
    if (offscreen_) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

} // namespace engine
