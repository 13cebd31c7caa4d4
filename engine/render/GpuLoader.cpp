#include "engine/render/GpuLoader.h"

#include <GLES2/gl2.h>

#include <mutex>
#include <utility>

#include "engine/render/GpuContext.h"

namespace engine::gpu {

namespace {

struct Loader {
    std::mutex mutex; // held while work runs: one thread at a time, and removal waits
    LoaderContext context;
    std::uint32_t generation = 0;
};

// Never destroyed: a page still decoding at exit may reach for it.
Loader& loader() {
    static Loader* const instance = new Loader;
    return *instance;
}

} // namespace

void installLoader(LoaderContext context) {
    Loader& l = loader();
    const std::lock_guard lock(l.mutex);
    l.context = std::move(context);
    l.generation = generation();
}

LoaderContext removeLoader() {
    Loader& l = loader();
    const std::lock_guard lock(l.mutex);
    l.generation = 0;
    return std::exchange(l.context, {});
}

bool hasLoader() {
    Loader& l = loader();
    const std::lock_guard lock(l.mutex);
    return l.generation != 0;
}

bool onLoader(std::uint32_t generation, const std::function<void()>& work) {
    Loader& l = loader();
    const std::lock_guard lock(l.mutex);
    if (generation == 0 || l.generation != generation || !l.context.makeCurrent()) return false;
    work();
    glFinish();
    l.context.release();
    return true;
}

} // namespace engine::gpu
