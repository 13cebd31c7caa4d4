#pragma once
// A second GL context that shares its objects (textures) with the window's,
// for threads that send pictures to the GPU while the frames go on: a page
// read ahead is decoded and sent there, and the frame only adopts the
// finished texture. Made by the desktop window; none in a browser (one
// context there) or without a window, and then pages are sent a part a
// frame instead (PagePreloads).

#include <cstdint>
#include <functional>

namespace engine::gpu {

struct LoaderContext {
    std::function<bool()> makeCurrent; // on the calling thread; false if it cannot
    std::function<void()> release;     // no context current on the calling thread
};

// The window installs its loader once its own context is current (the
// loader's objects belong to that context's generation), and removes it
// before its own context goes: removing waits for work under way, and gives
// back what was installed.
void installLoader(LoaderContext context);
LoaderContext removeLoader();

// Whether a loader is installed now.
bool hasLoader();

// Runs `work` on the calling thread with the loader context current, one
// thread at a time, and waits until the GPU has done it, so that the
// window's context sees what it made. Only for the loader of the window's
// context of generation `generation` (gpu::generation() when the work was
// planned): false, and `work` not run, when there is none or it belongs to
// another context.
bool onLoader(std::uint32_t generation, const std::function<void()>& work);

} // namespace engine::gpu
