// One frame's update of a scene of many nodes, each running a repeating
// sequence of moves, fades and call-backs. Reports time per node per frame.

#include <benchmark/benchmark.h>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/headless/HeadlessApp.h"

namespace {

void ActionsUpdate(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    engine::HeadlessApp app;
    engine::Scene* scene = engine::Scene::create();
    engine::Stage::shared().runScene(scene);
    long calls = 0;
    for (int i = 0; i < nodes; ++i) {
        engine::Node* n = engine::Node::create();
        scene->addChild(n);
        n->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(0.5, {10, 0}),
            engine::FadeTo::create(0.25, 100),
            engine::CallFunc::create([&calls] { ++calls; }),
            engine::MoveBy::create(0.5, {-10, 0}),
            engine::FadeTo::create(0.25, 255),
            engine::CallFunc::create([&calls] { ++calls; }),
        })));
    }
    app.step(2); // scene entered, actions started
    for (auto _ : state) app.step();
    benchmark::DoNotOptimize(calls);
    // Seconds per node per frame (printed with an SI prefix: "27n" is 27 ns).
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(nodes),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(ActionsUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
