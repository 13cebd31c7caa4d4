#include "host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/core/Stage.h"
#include "engine/render/Renderer.h"
#include "host/DesktopHostActions.h"
#include "host/Dialogs.h"
#include "host/GrownUpGate.h"
#include "host/HostSetup.h"
#include "host/PhotoFolder.h"
#include "host/SdlInput.h"
#include "host/Spawn.h"
#include "host/StartupHook.h"
#include "host/WindowFit.h"
#include "host/WindowIcon.h"

namespace host {

namespace {

std::unique_ptr<engine::AudioEngine> openAudio(const HostOptions& options) {
    if (options.mute) return std::make_unique<engine::NullAudio>();
    auto mixer = engine::SdlMixerAudio::open(engine::assetRoot());
    if (mixer) return mixer;
    return std::make_unique<engine::NullAudio>();
}

// Shows the gate in dialogs over the window, one a key of its pad, until
// it is passed or closed.
bool passGrownUpGate(SDL_Window* window, GrownUpGate& gate) {
    gate.open(GrownUpGate::clock());
    for (;;) {
        const GateScreen screen = gate.show(GrownUpGate::clock());
        const GateOutcome outcome = gate.press(askChoice(window, screen.text, screen.buttons), GrownUpGate::clock());
        if (outcome != GateOutcome::Open) return outcome == GateOutcome::Passed;
    }
}

PhotoFolder desktopPhotoFolder() {
    const auto env = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto pictures = userPicturesFolder(programOutput({"xdg-user-dir", "PICTURES"}), env);
    // With no home at all, photos still get a folder of their own.
    if (pictures.empty()) pictures = std::filesystem::temp_directory_path();
    return PhotoFolder(pictures / kPhotoSubfolder);
}

// Keeps frames 1/60 s apart: sleeps until the next frame is due, and
// forgets lost time rather than rushing to catch up after a stall.
class FramePacer {
public:
    explicit FramePacer(double interval) : interval_(interval), last_(now()), due_(last_ + interval) {}

    // Waits for the next frame; gives the seconds since the previous one.
    double next() {
        const double wait = due_ - now();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
        const double t = now();
        due_ = std::max(due_ + interval_, t);
        const double dt = t - last_;
        last_ = t;
        return std::min(dt, 4 * interval_);
    }

private:
    static double now() {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    double interval_;
    double last_;
    double due_;
};

// Sizes the hidden window for the display it opens on (WindowFit.h) unless
// its size was asked for or it fills the screen, centres it and shows it.
void placeOnDisplay(SDL_Window* window, const HostOptions& options) {
    const engine::Size wanted{static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
    SDL_Rect usable;
    if (!options.windowGiven && !options.fullscreen &&
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) == 0) {
        WindowBorders borders;
        // Not known before the window is shown (SDL gives none, or zeros).
        if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0 ||
            borders.top == 0) {
            borders = kLikelyBorders;
        }
        const engine::Size size =
            firstWindowSize(wanted, {static_cast<float>(usable.w), static_cast<float>(usable.h)}, borders);
        SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
        // X11's default gravity places the frame's corner where asked.
        const int frameWidth = static_cast<int>(size.width) + borders.left + borders.right;
        const int frameHeight = static_cast<int>(size.height) + borders.top + borders.bottom;
        SDL_SetWindowPosition(window, usable.x + (usable.w - frameWidth) / 2, usable.y + (usable.h - frameHeight) / 2);
    }
    SDL_ShowWindow(window);
}

void toggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::log(engine::LogPriority::Error, "host", "cannot %s full screen: %s", full ? "leave" : "enter",
                    SDL_GetError());
    }
}

} // namespace

int runWindow(const HostOptions& options) {
    // The touchscreen and the mouse are one stream; SDL must not echo one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The desktop matches the window to the game's menu entry (and its icon)
    // by this name. SDL reads it from the environment; a name already set wins.
    setenv("SDL_VIDEO_X11_WMCLASS", WP_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", WP_APP_ID, 0);

    auto app = createApplication();
    if (const auto damaged = unplayable(options, *app)) return cannotStart(*damaged);
    std::string problem;
    auto window = openWindow(options, *app, false, problem);
    if (!window) return cannotStart(problem);
    placeOnDisplay(window->sdlWindow(), options);
    engine::Stage& stage = engine::Stage::shared();
    stage.setSurfaceSize(window->drawableSize());
    useAssets(options);
    showWindowIcon(window->sdlWindow());
    engine::Renderer renderer; // after the window, gone before it
    renderer.attachTo(stage);

    engine::AudioEngine::install(openAudio(options));
    bool quit = false;
    ChildWatch children;
    PhotoFolder photos = desktopPhotoFolder();
    SDL_Window* sdlWindow = window->sdlWindow();
    defineHostMethods(engine::HostBridge::shared(),
                      desktopHostActions({.tell = [sdlWindow](const std::string& text) { tellPlayer(sdlWindow, text); },
                                          .ask = [sdlWindow](const std::string& text) { return askPlayer(sdlWindow, text); },
                                          .quit = [&quit] { quit = true; },
                                          .askGrownUp = [sdlWindow, gate = std::make_shared<GrownUpGate>(std::random_device{}())] {
                                              return passGrownUpGate(sdlWindow, *gate);
                                          },
                                          .children = &children,
                                          .photos = &photos}));

    app->launchFinished();
    reportRewardIfAsked(options);

    FramePacer pacer(stage.frameInterval());
    // A resize, maximise or full-screen change: the next screen is laid out
    // for the new view, the running one is drawn fitted into it; touches
    // after it in the same batch of events are read in the new size.
    engine::Size points;
    const auto followWindow = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->sdlWindow(), &w, &h);
        points = {static_cast<float>(w), static_cast<float>(h)};
        if (window->drawableSize() != stage.surfaceSize()) stage.setSurfaceSize(window->drawableSize());
    };
    while (!quit) {
        followWindow();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followWindow();
            const auto input = translateEvent(event, points, stage.surfaceSize());
            if (!input) continue;
            if (std::holds_alternative<FullscreenKeyInput>(*input)) {
                toggleFullscreen(window->sdlWindow());
            } else if (const auto* life = std::get_if<LifecycleInput>(&*input)) {
                if (*life == LifecycleInput::Quit) quit = true;
                if (*life == LifecycleInput::Background) app->enteredBackground();
                if (*life == LifecycleInput::Foreground) app->entersForeground();
            } else {
                queueInput(*input);
            }
        }
        const double dt = pacer.next();
        if (stage.frame(dt)) window->present();
        children.poll();
    }

    stage.shutdown();
    engine::HostBridge::shared().reset();
    engine::AudioEngine::install(nullptr);
    return 0;
}

} // namespace host
