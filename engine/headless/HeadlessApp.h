#pragma once
// Runs the engine without a display on a deterministic clock: every step
// advances exactly one frame interval. Touches and keys are injected in
// window coordinates (origin bottom left) and dispatched at the next frame.
// Tests and scripted runs drive the game through this.

#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Stage.h"

namespace engine {

class HeadlessApp {
public:
    // Sets the window (the surface: the view lies in it, core/View.h) and
    // seed; touches are in view pixels. With an application, calls its
    // launch hook. Only one may exist at a time.
    explicit HeadlessApp(Size window = {1024, 768}, Application* app = nullptr, std::uint64_t seed = 1);
    // Shuts the stage down: scenes, actions, timers and listeners go away.
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Runs `frames` frames; returns how many ran (0 while the loop is stopped).
    int step(int frames = 1);
    // Runs as many whole frames as fit in `seconds` (rounded to nearest).
    int advance(double seconds);

    void touchDown(Vec2 at);
    void touchMove(Vec2 at);
    void touchUp(Vec2 at);
    void touchCancel(Vec2 at);
    // Down now, up one frame later.
    void tap(Vec2 at);
    void keyRelease(int keyCode);

    void background();
    void foreground();

    Stage& stage() { return Stage::shared(); }
    Scene* scene() { return Stage::shared().runningScene(); }

private:
    Application* app_;
    int touchId_ = 0;
};

} // namespace engine
