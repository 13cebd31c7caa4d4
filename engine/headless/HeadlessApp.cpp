/*
 * Drives the shared Stage by hand: the touch and key calls only queue events in InputDispatcher,
 * which wait there until step or advance runs a frame. The constructor shuts the stage down before
 * setting it up, so a run starts without leftovers.
 */
#include "engine/headless/HeadlessApp.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"

namespace engine {

HeadlessApp::HeadlessApp(Size window, Application* app, std::uint64_t seed) : app_(app) {
    Stage::shared().shutdown();
    Stage::shared().setSurfaceSize(window);
    Stage::shared().setFrameInterval(1.0 / 60.0);
    Random::shared().seed(seed);
    // Launch comes last, so the application's hook finds the surface size, frame interval and seed
    // already set.
    if (app_) app_->launchFinished();
}

HeadlessApp::~HeadlessApp() { Stage::shared().shutdown(); }

int HeadlessApp::step(int frames) {
    int ran = 0;
    for (int i = 0; i < frames; ++i) {
        if (Stage::shared().frame(Stage::shared().frameInterval())) ++ran;
    }
    return ran;
}

int HeadlessApp::advance(double seconds) {
    // At 1/60 s a frame, 0.5 gives 30 frames and 0.005 (0.3 of a frame) gives none.
    return step(static_cast<int>(std::lround(seconds / Stage::shared().frameInterval())));
}

// Each down takes a new id, which the three calls below reuse.
void HeadlessApp::touchDown(Vec2 at) { InputDispatcher::shared().queueTouchBegan(++touchId_, at); }
void HeadlessApp::touchMove(Vec2 at) { InputDispatcher::shared().queueTouchMoved(touchId_, at); }
void HeadlessApp::touchUp(Vec2 at) { InputDispatcher::shared().queueTouchEnded(touchId_, at); }
void HeadlessApp::touchCancel(Vec2 at) { InputDispatcher::shared().queueTouchCancelled(touchId_, at); }

void HeadlessApp::tap(Vec2 at) {
    touchDown(at);
    // This frame delivers the down; the up stays queued until the caller steps again.
    step();
    touchUp(at);
}

void HeadlessApp::keyRelease(int keyCode) {
    InputDispatcher::shared().queueKeyPressed(keyCode);
    InputDispatcher::shared().queueKeyReleased(keyCode);
}

void HeadlessApp::background() {
    if (app_) {
        app_->enteredBackground();
    } else {
        Stage::shared().stopLoop();
    }
}

void HeadlessApp::foreground() {
    if (app_) {
        app_->entersForeground();
    } else {
        Stage::shared().startLoop();
    }
}

} // namespace engine
