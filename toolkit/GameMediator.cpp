/*
 * Connects a layer to touch and key input on its first entry to the stage. The listeners call the
 * virtual handlers, so a subclass reacts by overriding them; the defaults here do nothing.
 */
#include "toolkit/GameMediator.h"

#include "engine/input/InputDispatcher.h"

using namespace engine;

void GameMediator::onEnter() {
    wireInput();
    Layer::onEnter();
}

void GameMediator::wireInput() {
    // Without this check, a second entry would register another pair of listeners.
    if (touchListener_) return; // re-entering the stage keeps the listeners it has
    auto& input = InputDispatcher::shared();
    touchListener_ = TouchListener::create();
    touchListener_->onBegan = [this](Touch* t) { return onTouchBegan(t); };
    touchListener_->onMoved = [this](Touch* t) { onTouchMoved(t); };
    touchListener_->onEnded = [this](Touch* t) { onTouchEnded(t); };
    touchListener_->onCancelled = [this](Touch* t) { onTouchCancelled(t); };
    // Zero stands for scene-graph order, so a fixed priority set after the first entry has no
    // effect.
    if (fixedTouchPriority_ != 0) {
        input.addListener(touchListener_.get(), this, fixedTouchPriority_);
    } else {
        input.addListener(touchListener_.get(), this);
    }
    touchListener_->swallowsTouches = swallows_;

    keyListener_ = KeyboardListener::create();
    keyListener_->onKeyReleased = [this](int key) { onKeyReleased(key); };
    keyListener_->onKeyPressed = [this](int key) { onKeyPressed(key); };
    input.addListener(keyListener_.get(), this);
}

// The base takes no touch; a subclass that wants the later touch events must return true here.
bool GameMediator::onTouchBegan(Touch*) { return false; }
void GameMediator::onTouchMoved(Touch*) {}
void GameMediator::onTouchEnded(Touch*) {}
void GameMediator::onTouchCancelled(Touch*) {}
void GameMediator::onKeyPressed(int) {}
void GameMediator::onKeyReleased(int) {}
