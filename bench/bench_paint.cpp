// One step of a cream stroke on the cake: the paint-reveal surface stamps
// its brush along a finger's move (line filling on, brush 20) on the cake's
// own pictures and the changed rows go up to the GPU. Reported as this
// thread's CPU time per step (the stamps, premultiplying the changed rows
// and handing them to GL), in microseconds. Target: under 500.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <memory>

#include "assets/cooking/names.h"
#include "bench/RenderBenchScene.h"
#include "engine/core/Stage.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "toolkit/DrawImageManager.h"

namespace {

using namespace engine;

void BM_CakeCreamStrokeStep(benchmark::State& state) {
    WindowOptions options;
    options.offscreen = true;
    std::unique_ptr<Window> window = Window::open(options);
    if (!window) return state.SkipWithError("no offscreen GL ES 2.0 context");
    Stage::shared().setSurfaceSize({1024, 768});
    setAssetRoot(WP_BUILT_ASSETS);
    TextureCache::shared().installPictureLoader();
    auto renderer = std::make_unique<Renderer>();
    Ptr<Scene> scene = Scene::create();
    Sprite* cake = Sprite::create(assets::kPaintBlankPicture);
    cake->setPosition(512, 384);
    scene->addChild(cake);
    DrawImageManager* surface = DrawImageManager::getInstance();
    surface->setDrawImage(cake, assets::kPaintBlankPicture, assets::kPaintCreamPicture, DRAWTYPE_REVEAL, 20, true);
    if (!surface->targetImage()) return state.SkipWithError("the cake's pictures are not in the built assets");
    const Size size = cake->contentSize();
    surface->onBeganTouch({0, size.height / 2});
    renderer->drawFrame(scene.get());
    glFinish();
    // A finger crossing the cake at about 480 points a second: 8 points a frame,
    // back and forth, a little lower each time.
    float x = 0, y = size.height / 2, dx = 8;
    double cpu = 0;
    for (auto _ : state) {
        x += dx;
        if (x < 0 || x > size.width) {
            dx = -dx;
            y = y > 20 ? y - 9 : size.height - 20;
            surface->initDrawImage(assets::kPaintBlankPicture); // fresh cream to reveal on the next pass
        }
        const double t0 = bench::threadCpuSeconds();
        surface->onMovedTouch({x, y});
        renderer->drawFrame(scene.get()); // the changed rows go up here
        cpu += bench::threadCpuSeconds() - t0;
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["cpu_us"] = cpu * 1e6 / static_cast<double>(state.iterations());
    surface->onEndTouch();
    scene = nullptr;
    renderer.reset();
    ReleasePool::drain();
    Pictures::shared().clear();
    TextureCache::shared().clear();
}
BENCHMARK(BM_CakeCreamStrokeStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
