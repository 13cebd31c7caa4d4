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
#include <string>

#include "engine/base/Ptr.h"
#include "engine/core/View.h"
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

    // The game's view in pixels (core/View.h): screens are laid out in it,
    // and layers and scenes fill it. It is the window unless the window's
    // shape lies outside 4:3 to 16:9.
    Size windowSize() const { return window_.size; }
    // The whole drawing surface (the window or the page's canvas) and the
    // view's place in it; bars fill the rest.
    Size surfaceSize() const { return surface_; }
    Rect viewRect() const { return window_; }
    // A point on the surface (a host's touch), in the view's pixels.
    Vec2 surfaceToView(Vec2 p) const { return {p.x - window_.origin.x, p.y - window_.origin.y}; }
    // The surface changed (a new window, a resize): screens built from now
    // on are laid out for the new view. The running screen keeps its own
    // size and is drawn fitted into the view (sceneToView).
    void setSurfaceSize(Size s);
    // The shapes the game's screens are made for (any, unless told).
    void setViewShapes(ViewShapes shapes);
    // The running scene's coordinates to the view's: the scene, laid out for
    // the view it was built in, scaled uniformly into the view of now and
    // centred. The identity while the view is the one it was built for.
    Affine sceneToView() const;
    // The picture the bars are tiled with (a name for Pictures), from its
    // bottom left corner; none: the bars stay black.
    const std::string& barPicture() const { return barPicture_; }
    void setBarPicture(std::string name) { barPicture_ = std::move(name); }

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
    // for the release pool; the view may take any shape again and the bars
    // have no picture. The stage can be used again afterwards.
    void shutdown();

private:
    bool swapScene(); // true when a new scene took over

    Ptr<Scene> running_;
    Ptr<Scene> pending_;
    Size surface_{1024, 768};
    Rect window_{0, 0, 1024, 768};
    ViewShapes shapes_;
    double interval_ = 1.0 / 60.0;
    bool looping_ = true;
    unsigned long frames_ = 0;
    double time_ = 0;
    DrawHook draw_;
    std::string barPicture_;
};

} // namespace engine
