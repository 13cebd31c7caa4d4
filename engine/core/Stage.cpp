/*
 * Holds a running and a pending scene and drives the frame from them. replaceScene only stores the
 * newcomer; the next frame that runs swaps it in before anything else. The view is worked out from
 * surface size and allowed shapes, again whenever either changes.
 */
#include "engine/core/Stage.h"

#include "engine/core/Scheduler.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/InputDispatcher.h"

namespace engine {

Stage& Stage::shared() {
    static Stage instance;
    return instance;
}

void Stage::setSurfaceSize(Size s) {
    surface_ = s;
    window_ = viewIn(s, shapes_);
}

void Stage::setViewShapes(ViewShapes shapes) {
    shapes_ = shapes;
    window_ = viewIn(surface_, shapes_);
}

Affine Stage::sceneToView() const {
    return running_ ? fitInto(running_->contentSize(), window_.size) : Affine::identity();
}

void Stage::replaceScene(Scene* scene) {
    if (scene) pending_ = scene;
}

bool Stage::swapScene() {
    if (!pending_) return false;
    // Keeps the old scene alive through its own onExit and cleanup, after running_ has moved on.
    Ptr<Scene> old = running_;
    running_ = pending_;
    pending_ = Ptr<Scene>();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    running_->onEnter();
    // `old` is released here, between frames' work: nothing of it is running.
    return true;
}

bool Stage::frame(double dt) {
    if (!looping_) return false;
    const bool swapped = swapScene();
    // Must follow the swap: the inverse then belongs to the scene now running.
    InputDispatcher::shared().dispatchQueued(sceneToView().inverse());
    Scheduler::shared().update(dt);
    ReleasePool::drain();
    // The old scene is freed by now: textures that only it showed go.
    TextureCache::shared().afterFrame(swapped);
    if (draw_ && running_) draw_(running_.get());
    ++frames_;
    time_ += dt;
    return true;
}

void Stage::shutdown() {
    pending_ = Ptr<Scene>();
    if (running_) {
        running_->onExit();
        running_->cleanup();
        running_ = Ptr<Scene>();
    }
    InputDispatcher::shared().reset();
    Scheduler::shared().flush();
    ReleasePool::drain();
    // Objects freed by the drain may take their jobs out of the scheduler; this second flush
    // releases those jobs.
    Scheduler::shared().flush();
    draw_ = nullptr;
    looping_ = true;
    setViewShapes({});
    barPicture_.clear();
    frames_ = 0;
    time_ = 0;
}

} // namespace engine
