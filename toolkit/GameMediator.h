#pragma once
// Base of every full-screen game layer: when it enters the stage it wires
// itself to touch (one listener at its scene-graph priority, or at a fixed
// one the subclass asks for, swallowing unless the subclass says otherwise)
// and to keys, and forwards them to its overridable handlers.

#include "engine/base/Ptr.h"
#include "engine/input/Listeners.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

class GameMediator : public engine::Layer {
public:
    virtual engine::Node* getReaderNode() const { return readerNode_; }
    virtual void setReaderNode(engine::Node* n) { readerNode_ = n; }
    virtual engine::Node* getCallBackNode() const { return callBackNode_; }
    virtual void setCallBackNode(engine::Node* n) { callBackNode_ = n; }
    virtual engine::Node* getClickNode() const { return clickNode_; }
    virtual void setClickNode(engine::Node* n) { clickNode_ = n; }

    // Registers the listeners (once per layer), then enters the stage.
    void onEnter() override;

    // Touch handlers; began answers whether the layer takes the touch.
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    virtual void onTouchCancelled(engine::Touch* touch);
    virtual void onKeyPressed(int keyCode);
    virtual void onKeyReleased(int keyCode);

protected:
    // `swallowTouches` false lets listeners behind see the touches this layer takes.
    explicit GameMediator(bool swallowTouches = true) : swallows_(swallowTouches) {}
    // Subclasses that must not take input (the splash) enter through here.
    void enterWithoutInput() { engine::Layer::onEnter(); }
    // A non-zero fixed priority for the touch listener, asked for before
    // entering the stage: positive values hear only the touches that every
    // scene-ordered listener left.
    void setFixedTouchPriority(int priority) { fixedTouchPriority_ = priority; }

private:
    void wireInput();

    engine::Node* readerNode_ = nullptr;
    engine::Node* callBackNode_ = nullptr;
    engine::Node* clickNode_ = nullptr;
    engine::Ptr<engine::TouchListener> touchListener_;
    engine::Ptr<engine::KeyboardListener> keyListener_;
    bool swallows_;
    int fixedTouchPriority_ = 0;
};
