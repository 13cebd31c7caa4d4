// The sprites of bench_render, drawn the ordinary SFML way (one sf::Sprite
// and one draw per sprite) into a window: for comparison only. SFML needs a
// display; bench/compare_render.sh runs this under Xvfb. Nothing of the game
// or the engine links SFML.

#include <benchmark/benchmark.h>

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <vector>

#include "bench/RenderBenchScene.h"

namespace {

void SfmlFrame(benchmark::State& state) {
    const int textureCount = static_cast<int>(state.range(0));
    const bool interleaved = state.range(1) != 0;
    sf::RenderWindow window(sf::VideoMode(bench::kWindowWidth, bench::kWindowHeight), "bench");
    if (!window.isOpen()) {
        state.SkipWithError("no window (is a display, or Xvfb, running?)");
        return;
    }
    window.setVerticalSyncEnabled(false);
    std::vector<sf::Texture> textures(static_cast<std::size_t>(textureCount));
    for (int t = 0; t < textureCount; ++t) {
        textures[static_cast<std::size_t>(t)].create(bench::kSpriteSide, bench::kSpriteSide);
        textures[static_cast<std::size_t>(t)].update(bench::discPixels(t).data());
    }
    std::vector<sf::Sprite> sprites;
    for (const bench::SpritePlacement& p : bench::placements(textureCount, interleaved)) {
        sf::Sprite& s = sprites.emplace_back(textures[static_cast<std::size_t>(p.texture)]);
        s.setOrigin(bench::kSpriteSide / 2.0f, bench::kSpriteSide / 2.0f);
        s.setPosition(p.x, static_cast<float>(bench::kWindowHeight) - p.y);
        s.setRotation(p.rotation);
    }
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double cpu0 = bench::threadCpuSeconds();
        window.clear();
        for (const sf::Sprite& s : sprites) window.draw(s);
        cpuSeconds += bench::threadCpuSeconds() - cpu0;
        glFinish();
    }
    state.counters["draw_calls"] = static_cast<double>(sprites.size());
    state.counters["sprites"] = static_cast<double>(sprites.size());
    state.counters["cpu_ms"] = cpuSeconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(SfmlFrame)
    ->ArgNames({"textures", "interleaved"})
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
