// The asset set's size and speed: a clean build of the asset root on two
// workers (as on a two-core CI machine), the size of the built root, and the
// peak texture memory (RGBA, 8 bits a channel) of the title and the house
// selection screens as the game runs them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/core/Stage.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/TextureCache.h"
#include "engine/headless/HeadlessApp.h"
#include "shell/AppDelegate.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuilt = WP_BUILT_ASSETS;

double folderMegabytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The game on the headless clock with its built assets: the splash, then the
// title scene; a touch on the play button opens house selection.
class GameOnClock {
public:
    GameOnClock() {
        engine::setAssetRoot(kBuilt.string());
        engine::TextureCache::shared().clear();
        engine::TextureCache::shared().installPictureLoader();
        engine::AudioEngine::install(std::make_unique<engine::NullAudio>());
        application_ = witchPartyMain();
        app_ = std::make_unique<engine::HeadlessApp>(engine::Size{1024, 768}, application_.get());
    }
    ~GameOnClock() {
        app_.reset();
        engine::TextureCache::shared().clear();
        engine::AudioEngine::install(nullptr);
    }
    GameOnClock(const GameOnClock&) = delete;
    GameOnClock& operator=(const GameOnClock&) = delete;

    // Runs `seconds` of frames; the most texture memory held at any frame.
    std::size_t run(double seconds) {
        std::size_t peak = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            app_->step();
            peak = std::max(peak, engine::TextureCache::shared().bytes());
        }
        return peak;
    }
    void tap(engine::Vec2 at) {
        app_->touchDown(at);
        app_->touchUp(at);
    }
    std::string screen() const {
        engine::Scene* s = engine::Stage::shared().runningScene();
        return s && !s->children().empty() ? s->children()[0]->className() : "";
    }

private:
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<engine::HeadlessApp> app_;
};

constexpr double kMegabyte = 1024.0 * 1024.0;
// Where the title's play button sits on a 1024 x 768 window.
constexpr engine::Vec2 kPlayButton{622, 234};

// Peak texture memory while the splash and then the title scene run (the
// opening, the first idle movements, the sparkles), and then while house
// selection runs after a touch on the play button. Nothing leaves the
// texture cache on the way, so the second is the peak of both screens.
// One run of the game serves both, as the player meets them.
void BM_TitleAndSelectionTextures(benchmark::State& state) {
    std::size_t title = 0, selection = 0;
    for (auto _ : state) {
        GameOnClock game;
        title = game.run(1.5 + 4.0);
        if (game.screen() != "StartScene") state.SkipWithError("the title scene did not come");
        game.tap(kPlayButton);
        selection = game.run(6.0);
        if (game.screen() != "SelectScene") state.SkipWithError("house selection did not come");
    }
    state.counters["title_MB"] = static_cast<double>(title) / kMegabyte;
    state.counters["title_and_selection_MB"] = static_cast<double>(selection) / kMegabyte;
}
BENCHMARK(BM_TitleAndSelectionTextures)->Unit(benchmark::kMillisecond)->Iterations(1);

// A clean build into a new folder with two workers; the counter is the size
// of the asset root it makes.
void BM_CleanAssetBuild(benchmark::State& state) {
    const fs::path out = fs::temp_directory_path() / "wp-bench-assets";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        const std::string command = std::string(WP_PYTHON) + " " + WP_PIPELINE + " --src " + WP_ASSET_SOURCES +
                                    " --out " + (out / "root").string() + " --stamps " +
                                    (out / "stamps.json").string() + " -j 2 > /dev/null";
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the asset build failed");
            break;
        }
    }
    if (fs::exists(out / "root")) state.counters["root_MB"] = folderMegabytes(out / "root");
    state.counters["built_root_MB"] = folderMegabytes(kBuilt);
    fs::remove_all(out);
}
BENCHMARK(BM_CleanAssetBuild)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
