// Loading a 500-node layout (read from memory): decoding the ".csb" bytes
// and building the node tree. Target: under 2 ms per load.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/Pictures.h"
#include "engine/layout/LayoutBuilder.h"

namespace {

void LayoutLoad500(benchmark::State& state) {
    std::ifstream in(WP_BENCH_LAYOUT, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Pictures::shared().add("item.png", engine::Texture::create(40, 30));
    for (auto _ : state) {
        engine::Node* root = engine::loadLayout(bytes, "layout500.csb");
        if (!root) {
            state.SkipWithError("the benchmark layout did not load");
            break;
        }
        benchmark::DoNotOptimize(root);
        engine::ReleasePool::drain();
    }
    engine::Pictures::shared().clear();
}
BENCHMARK(LayoutLoad500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
