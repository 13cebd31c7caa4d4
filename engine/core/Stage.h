#pragma once
// The stage runs one scene at a time and drives the frame:
//   1. a scene replaced since the last frame takes over: the old one leaves
//      the stage, the new one enters it;
//   2. queued input events are dispatched;
//   3. timers and actions are stepped, in the order they were started;
//   4. the release pool is drained (objects nobody kept are freed); in the
//      frame a new scene took over, textures nothing uses any more are let
//      go (TextureCache::afterFrame);
//   5. the scene is drawn, when a renderer is attached.
// There is no scene stack and no transition.

#include <functional>

#include "engine/base/Ptr.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {

class Stage {
public:
    static Stage& shared();

    // Makes `scene` the running scene from the next frame on; a scene
    // replaced during a frame is shown from the next frame on. The last call
    // before a frame wins.
    void runScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    // The scene being shown (null before the first frame).
    Scene* runningScene() const { return running_.get(); }
    // The scene that takes over at the next frame, if any.
    Scene* pendingScene() const { return pending_.get(); }

    // Window size in pixels; layers and scenes fill it.
    Size windowSize() const { return window_; }
    void setWindowSize(Size s) { window_ = s; }

    double frameInterval() const { return interval_; }
    void setFrameInterval(double seconds) { interval_ = seconds > 0 ? seconds : interval_; }

    // Stopping the loop (background) makes frame() do nothing until started again.
    void stopLoop() { looping_ = false; }
    void startLoop() { looping_ = true; }
    bool isLooping() const { return looping_; }

    // Runs one frame of `dt` seconds; returns false when the loop is stopped.
    bool frame(double dt);
    // Frames run and time passed since the stage was set up.
    unsigned long frameCount() const { return frames_; }
    double time() const { return time_; }

    // Drawing hook: called at the end of each frame with the running scene.
    using DrawHook = std::function<void(Scene*)>;
    void setDrawHook(DrawHook hook) { draw_ = std::move(hook); }

    // Leaves the running scene, drops every scene and frees what was left
    // for the release pool. The stage can be used again afterwards.
    void shutdown();

private:
    bool swapScene(); // true when a new scene took over

    Ptr<Scene> running_;
    Ptr<Scene> pending_;
    Size window_{1024, 768};
    double interval_ = 1.0 / 60.0;
    bool looping_ = true;
    unsigned long frames_ = 0;
    double time_ = 0;
    DrawHook draw_;
};

} // namespace engine
