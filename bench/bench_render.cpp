// Drawing 10,000 sprites per frame offscreen (SDL's offscreen driver, EGL),
// from one texture, from eight in runs, and from eight pictures of one atlas
// page interleaved. Targets: one draw call per run of equal texture and
// program, and under 2 ms of CPU per frame for 10,000 sprites.
//
// RenderFrame reports per frame: draw calls, "cpu_ms" (this thread's CPU
// time: the scene walk, batching and handing the vertices to GL, plus what
// the driver does on this thread; on llvmpipe that includes its software
// vertex processing) and "submit_ms" (wall time until drawFrame returns);
// its Time column also waits for the GPU (glFinish). RenderWalk times the
// renderer's own part alone, RenderPaintSurface one brush stamp of a paint
// surface sent to the GPU. bench/compare_render.sh runs the same sprites through SFML for
// comparison.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/RenderBenchScene.h"
#include "engine/core/Stage.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// A 32 x 32 picture, a disc of one colour on transparent ground.
Texture* discTexture(int index) {
    Image image{bench::kSpriteSide, bench::kSpriteSide, bench::discPixels(index)};
    return Texture::create(std::move(image));
}

// The offscreen window, renderer and scene of one benchmark run.
class BenchStage {
public:
    BenchStage() {
        WindowOptions options;
        options.width = bench::kWindowWidth;
        options.height = bench::kWindowHeight;
        options.offscreen = true;
        window_ = Window::open(options);
        if (!window_) return;
        Stage::shared().setSurfaceSize({bench::kWindowWidth, bench::kWindowHeight});
        renderer_ = std::make_unique<Renderer>();
        scene_ = Scene::create();
    }
    ~BenchStage() {
        scene_ = nullptr;
        renderer_.reset();
        ReleasePool::drain();
    }

    bool ready() const { return renderer_ != nullptr; }
    Renderer& renderer() { return *renderer_; }
    Scene* scene() { return scene_.get(); }
    // Draws one frame, so that textures are uploaded before timing starts.
    void settle() {
        ReleasePool::drain();
        renderer_->drawFrame(scene_.get());
        glFinish();
    }

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    Ptr<Scene> scene_;
};

// The discs side by side on one atlas page, as the pipeline packs a
// screen's pictures (with a one-pixel copied edge around each).
Texture* discAtlas(int count) {
    constexpr int kCell = bench::kSpriteSide + 2;
    Image page{kCell * count, kCell, std::vector<std::uint8_t>(static_cast<std::size_t>(kCell) * count * kCell * 4)};
    for (int t = 0; t < count; ++t) {
        const Image disc{bench::kSpriteSide, bench::kSpriteSide, bench::discPixels(t)};
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const int sx = std::clamp(x - 1, 0, bench::kSpriteSide - 1);
                const int sy = std::clamp(y - 1, 0, bench::kSpriteSide - 1);
                std::copy_n(disc.pixel(sx, sy), 4, page.pixel(t * kCell + x, y));
            }
        }
    }
    return Texture::create(std::move(page));
}

// Sprites of `textureCount` pictures; interleaved ones come from one atlas
// page, as the game's do, the others from a texture each.
void addSprites(Scene* scene, int textureCount, bool interleaved) {
    std::vector<Texture*> textures;
    std::vector<Rect> rects;
    Texture* atlas = interleaved ? discAtlas(textureCount) : nullptr;
    for (int t = 0; t < textureCount; ++t) {
        constexpr float kSide = bench::kSpriteSide;
        textures.push_back(atlas ? atlas : discTexture(t));
        rects.push_back(atlas ? Rect{t * (kSide + 2) + 1, 1, kSide, kSide} : Rect{0, 0, kSide, kSide});
    }
    for (const bench::SpritePlacement& p : bench::placements(textureCount, interleaved)) {
        const auto i = static_cast<std::size_t>(p.texture);
        auto* sprite = Sprite::createWithTexture(textures[i], rects[i]);
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.rotation);
        scene->addChild(sprite);
    }
}

// Whole frames: drawFrame, then waiting for the GPU.
void RenderFrame(benchmark::State& state) {
    BenchStage sprites;
    if (!sprites.ready()) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    addSprites(sprites.scene(), static_cast<int>(state.range(0)), state.range(1) != 0);
    sprites.settle();
    double cpuSeconds = 0;
    double submitSeconds = 0;
    for (auto _ : state) {
        const double cpu0 = bench::threadCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        sprites.renderer().drawFrame(sprites.scene());
        submitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        cpuSeconds += bench::threadCpuSeconds() - cpu0;
        glFinish();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = sprites.renderer().lastFrame().drawCalls;
    state.counters["sprites"] = sprites.renderer().lastFrame().quads;
    state.counters["cpu_ms"] = cpuSeconds * 1000 / frames;
    state.counters["submit_ms"] = submitSeconds * 1000 / frames;
}
BENCHMARK(RenderFrame)
    ->ArgNames({"textures", "interleaved"})
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond);

// The renderer's own share of a frame: walking the scene and filling the
// vertex batch, without the driver's work of sending the batch (the one
// batch of the one-texture scene is sent after the timed part).
void RenderWalk(benchmark::State& state) {
    BenchStage sprites;
    if (!sprites.ready()) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    addSprites(sprites.scene(), 1, false);
    sprites.settle();
    Renderer& renderer = sprites.renderer();
    for (auto _ : state) {
        renderer.beginTarget(0, {bench::kWindowWidth, bench::kWindowHeight});
        renderer.visit(sprites.scene(), Affine::identity(), 255);
        state.PauseTiming();
        renderer.endTarget();
        glFinish();
        state.ResumeTiming();
    }
}
BENCHMARK(RenderWalk)->Unit(benchmark::kMillisecond);

// A paint surface: one brush stamp of 64 x 64 pixels on a 512 x 512
// picture, handed to the texture and sent to the GPU (what one touch step of
// the paint-reveal surface costs the engine). Painting the stamp into the
// picture is the caller's work and is left out.
void RenderPaintSurface(benchmark::State& state) {
    BenchStage stage;
    if (!stage.ready()) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    constexpr int kSide = 512;
    constexpr int kStamp = 64;
    Image pixels{kSide, kSide, std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide * 4, 255)};
    Texture* texture = Texture::create(pixels);
    auto* surface = Sprite::createWithTexture(texture);
    surface->setPosition(bench::kWindowWidth / 2.0f, bench::kWindowHeight / 2.0f);
    stage.scene()->addChild(surface);
    stage.settle();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The stamp moves along the picture, a little further each step.
        const int x0 = (step * 7) % (kSide - kStamp);
        const int y0 = (step * 3) % (kSide - kStamp);
        for (int y = y0; y < y0 + kStamp; ++y) {
            for (int x = x0; x < x0 + kStamp; ++x) pixels.pixel(x, y)[1] = static_cast<std::uint8_t>(step);
        }
        ++step;
        state.ResumeTiming();
        texture->updateRows(pixels.rgba, y0, kStamp);
        texture->glName(); // sends the change, as the next draw would
        glFinish();
    }
}
BENCHMARK(RenderPaintSurface)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
