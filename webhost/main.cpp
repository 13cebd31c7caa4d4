// witchparty in a web browser: the web host. The page (index.html) has
// already put the asset root into the page's file system; this opens the
// canvas, offers the host methods and runs the application the start-up
// hook makes on the browser's animation frames, for as long as the page
// lives.
//
// The page's address may carry options:
//   ?mute      no sound at all (no Web Audio is started)
//   ?verbose   debug log lines too
//   ?stepped   frames run only when the page's script asks, exactly 1/60 s
//              each, from seed 1, as in headless runs: witchparty.step(n)
//              runs n frames, witchparty.seed(n) seeds the random numbers;
//              the canvas keeps the last frame readable (for tests, which
//              compare it with the desktop's headless screenshots of the
//              same moments)
//
// And always: witchparty.set(name, value) sets a party flag or a food
// counter, as a headless script's "set" does.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/TextureCache.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/platform/web/AnimationFrames.h"
#include "engine/platform/web/WebAudio.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebInput.h"
#include "engine/render/Renderer.h"
#include "host/HostMethods.h"
#include "host/PhotoFolder.h"
#include "host/ProgressReport.h"
#include "host/StartupHook.h"
#include "webhost/TurnPicture.h"
#include "webhost/WebHostActions.h"
#include "webhost/WebPage.h"

namespace {

// Where index.html puts the asset root, and where photos are written.
constexpr const char* kAssetRoot = "/assets";
constexpr const char* kPhotoFolder = "/photos";

// Our own time per frame (the game's step and its GL calls), since the last ask.
struct FrameTimes {
    unsigned frames = 0;
    double total = 0; // milliseconds
    double worst = 0;
};

// Everything the game runs with; it lives as long as the page.
struct Page {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::WebCanvas> canvas;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::WebInput> input;
    engine::WebAudio* audio = nullptr; // owned by the audio engine, when sound is on
    host::PhotoFolder photos{kPhotoFolder};
    std::unique_ptr<engine::HeadlessApp> stepped; // ?stepped: the clock the page's script turns
    std::unique_ptr<host::web::GamePause> pause;  // while hidden or upright
    FrameTimes times;
    bool drawn = false;
};

Page* page = nullptr;

void logToConsole(engine::LogPriority priority, const std::string& tag, const std::string& message) {
    using engine::LogPriority;
    const int kind = priority == LogPriority::Error     ? EM_LOG_ERROR
                     : priority == LogPriority::Warning ? EM_LOG_WARN
                     : priority == LogPriority::Info    ? EM_LOG_INFO
                                                        : EM_LOG_DEBUG;
    emscripten_log(EM_LOG_CONSOLE | kind, "%s/%s: %s", engine::priorityName(priority), tag.c_str(), message.c_str());
}

// A renderer for the canvas's context, drawing the stage's frames.
void makeRenderer() {
    page->renderer.reset();
    page->renderer = std::make_unique<engine::Renderer>();
    page->renderer->attachTo(engine::Stage::shared());
}

void runFrame(double dt) {
    const double start = emscripten_get_now();
    const bool ran = engine::Stage::shared().frame(dt);
    const double spent = emscripten_get_now() - start;
    if (!ran) return;
    page->times.frames += 1;
    page->times.total += spent;
    page->times.worst = std::max(page->times.worst, spent);
    if (!page->drawn) {
        page->drawn = true;
        const double now = emscripten_get_now();
        engine::log(engine::LogPriority::Info, "host", "first frame %.0f ms after the page began loading", now);
        host::web::firstFrameDrawn(now);
    }
}

std::unique_ptr<engine::AudioEngine> openAudio() {
    if (host::web::option("mute")) return std::make_unique<engine::NullAudio>();
    auto audio = engine::WebAudio::open(kAssetRoot);
    if (!audio) return std::make_unique<engine::NullAudio>();
    page->audio = audio.get();
    return audio;
}

void pageShown(bool visible) { page->pause->pageShown(visible); }

// A resize or a turn of the device: the next screen is laid out for the new
// view, the running one is drawn fitted into it; upright, the game waits.
void canvasResized(engine::Size size) {
    engine::Stage::shared().setSurfaceSize(size);
    page->pause->turned(page->canvas->portrait());
}

// Says on the page and in the console why the game cannot start.
int cannotStart(const std::string& problem) {
    engine::log(engine::LogPriority::Error, "host", "%s", problem.c_str());
    host::web::failed(problem);
    return 1;
}

} // namespace

// ?stepped: runs `frames` frames of exactly one interval each; gives how many ran.
extern "C" EMSCRIPTEN_KEEPALIVE int wp_step(int frames) {
    if (!page || !page->stepped) return 0;
    int ran = 0;
    for (int i = 0; i < frames; ++i) {
        const unsigned before = page->times.frames;
        runFrame(engine::Stage::shared().frameInterval());
        ran += page->times.frames > before ? 1 : 0;
    }
    return ran;
}

// ?stepped: seeds the random numbers, as a headless script's "seed" does.
extern "C" EMSCRIPTEN_KEEPALIVE void wp_seed(double seed) {
    if (page && page->stepped) engine::Random::shared().seed(static_cast<std::uint64_t>(seed));
}

// Sets a party flag or a food counter, as a headless script's "set" does;
// gives what is wrong, or "" once it is set.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wp_set_progress(const char* name, int value) {
    static std::string problem;
    problem = host::setProgress(name, value).value_or("");
    return problem.c_str();
}

// Our own time per frame since the last ask, as JSON: {"frames", "meanMs", "worstMs"}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wp_frame_times() {
    static std::string json;
    const FrameTimes t = page ? page->times : FrameTimes{};
    char text[128];
    std::snprintf(text, sizeof text, "{\"frames\":%u,\"meanMs\":%.3f,\"worstMs\":%.3f}", t.frames,
                  t.frames ? t.total / t.frames : 0.0, t.worst);
    json = text;
    if (page) page->times = {};
    return json.c_str();
}

int main() {
    engine::setLogSink(logToConsole);
    engine::setDebugLog(host::web::option("verbose"));
    page = new Page;
    page->app = host::createApplication();
    std::string problem;
    const bool stepped = host::web::option("stepped");
    page->canvas = engine::WebCanvas::open(page->app->surfaceAttributes(), problem, stepped);
    if (!page->canvas) return cannotStart(problem);
    engine::Stage& stage = engine::Stage::shared();
    stage.setSurfaceSize(page->canvas->drawableSize());
    engine::setAssetRoot(kAssetRoot);
    if (const auto damaged = page->app->unplayable()) return cannotStart(*damaged);
    engine::TextureCache::shared().installPictureLoader();
    makeRenderer();
    page->canvas->onRestored(makeRenderer);

    engine::AudioEngine::install(openAudio());
    page->pause = std::make_unique<host::web::GamePause>(*page->app, page->audio);
    page->canvas->onResized(canvasResized);
    host::defineHostMethods(engine::HostBridge::shared(), host::webHostActions(page->photos));
    page->input = std::make_unique<engine::WebInput>(*page->canvas, pageShown);

    if (stepped) {
        page->stepped = std::make_unique<engine::HeadlessApp>(stage.windowSize(), page->app.get());
        page->renderer->attachTo(stage); // the headless clock starts the stage afresh, without a draw hook
        wp_step(1);                      // the first scene shows, as in headless runs
    } else {
        page->app->launchFinished();
        engine::runOnAnimationFrames(stage.frameInterval(), runFrame);
    }
    page->pause->turned(page->canvas->portrait());
    host::web::started();
    return 0;
}
