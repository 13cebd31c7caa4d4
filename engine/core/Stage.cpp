#include "engine/core/Stage.h"

#include "engine/core/Scheduler.h"
#include "engine/input/InputDispatcher.h"

namespace engine {

Stage& Stage::shared() {
    static Stage instance;
    return instance;
}

void Stage::replaceScene(Scene* scene) {
    if (scene) pending_ = scene;
}

void Stage::swapScene() {
    if (!pending_) return;
    Ptr<Scene> old = running_;
    running_ = pending_;
    pending_ = Ptr<Scene>();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    running_->onEnter();
    // `old` is released here, between frames' work: nothing of it is running.
}

bool Stage::frame(double dt) {
    if (!looping_) return false;
    swapScene();
    InputDispatcher::shared().dispatchQueued();
    Scheduler::shared().update(dt);
    ReleasePool::drain();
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
    Scheduler::shared().flush();
    draw_ = nullptr;
    looping_ = true;
    frames_ = 0;
    time_ = 0;
}

} // namespace engine
