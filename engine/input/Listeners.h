#pragma once
// Input listeners. A listener belongs to a node: it is asked only while the
// node is on the stage and goes away with the node.
//
// Priority: listeners with a negative fixed priority are asked first (lower
// first), then scene-graph listeners from the front-most node in drawing
// order to the back-most, then listeners with a positive fixed priority.

#include <functional>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;

class Listener : public Ref {
public:
    Node* node() const { return node_; }
    // 0 for scene-graph priority.
    int fixedPriority() const { return fixed_; }
    bool isRegistered() const { return registered_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

private:
    friend class InputDispatcher;
    Node* node_ = nullptr;
    int fixed_ = 0;
    bool registered_ = false;
    bool enabled_ = true;
    unsigned long order_ = 0; // registration order, for equal priorities
};

// One touch at a time: began answers whether the listener claims the touch;
// moved, ended and cancelled then go to the claimer only. A swallowing
// claimer hides the touch from every listener after it.
class TouchListener final : public Listener {
public:
    static TouchListener* create();

    std::function<bool(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    std::function<void(Touch*)> onCancelled;
    bool swallowsTouches = false;

private:
    TouchListener() = default;
};

class KeyboardListener final : public Listener {
public:
    static KeyboardListener* create();

    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;

private:
    KeyboardListener() = default;
};

// Key codes delivered to keyboard listeners.
namespace keys {
inline constexpr int kBack = 6;
} // namespace keys

} // namespace engine
