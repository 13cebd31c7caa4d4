#pragma once
// Routes touches and keys to listeners. The host queues raw events at any
// time; they are dispatched at the start of the next frame, in order.
// Adding or removing listeners while dispatching is safe: a listener added
// during an event is asked from the next event on, one removed is not asked
// again.

#include <deque>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/input/Listeners.h"
#include "engine/input/Touch.h"

namespace engine {

class InputDispatcher {
public:
    static InputDispatcher& shared();

    // Registers at the scene-graph priority of `node`.
    void addListener(Listener* listener, Node* node);
    // Registers at a fixed, non-zero priority, owned by `node`.
    void addListener(Listener* listener, Node* node, int fixedPriority);
    void removeListener(Listener* listener);
    // Removes every listener owned by `node` (called when a node goes away).
    void removeListenersOf(Node* node);

    // ---- raw events from the host, queued until the next frame -------------
    void queueTouchBegan(int id, Vec2 at);
    void queueTouchMoved(int id, Vec2 at);
    void queueTouchEnded(int id, Vec2 at);
    void queueTouchCancelled(int id, Vec2 at);
    void queueKeyPressed(int keyCode);
    void queueKeyReleased(int keyCode);

    // Touches are queued in view pixels; `viewToScene` takes them to the
    // running scene's coordinates (see Stage::sceneToView).
    void dispatchQueued(const Affine& viewToScene = Affine::identity());
    // Drops every listener, queued event and the current touch.
    void reset();

    std::size_t listenerCount() const { return listeners_.size(); }

private:
    enum class Kind { Began, Moved, Ended, Cancelled, KeyPressed, KeyReleased };
    struct Event {
        Kind kind;
        int id;
        Vec2 at;
    };

    void add(Listener* listener, Node* node, int fixed);
    std::vector<Ptr<Listener>> ordered() const;
    void dispatch(const Event& e);
    void touchBegan(const Event& e);
    void touchFollowUp(const Event& e);
    void key(const Event& e);

    std::vector<Ptr<Listener>> listeners_;
    std::deque<Event> queue_;
    Touch touch_;
    bool active_ = false;
    std::vector<Ptr<TouchListener>> claimers_;
    unsigned long nextOrder_ = 0;
};

} // namespace engine
