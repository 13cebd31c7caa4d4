/*
 * Holds host events in a queue and, when drained, hands each one to the listeners in priority
 * order. A touch that begins is offered down that order, and those that accept it become its
 * claimers, which alone get its later events; keys go to all eligible keyboard listeners. Handlers
 * may change the registrations while they run, so the loops walk copies and check each listener's
 * registered flag before calling it.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <map>

#include "engine/core/Stage.h"
#include "engine/scene/Node.h"

namespace engine {

TouchListener* TouchListener::create() { return autoreleased(new TouchListener()); }
KeyboardListener* KeyboardListener::create() { return autoreleased(new KeyboardListener()); }

InputDispatcher& InputDispatcher::shared() {
    static InputDispatcher instance;
    return instance;
}

void InputDispatcher::add(Listener* listener, Node* node, int fixed) {
    // A listener already registered keeps its first node and priority; it must be removed before
    // it can be added elsewhere.
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->fixed_ = fixed;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    // ordered() numbers only nodes with this mark; without it the listener would rank behind all
    // marked nodes.
    node->setHasListeners();
    listeners_.emplace_back(listener);
}

void InputDispatcher::addListener(Listener* listener, Node* node) { add(listener, node, 0); }

void InputDispatcher::addListener(Listener* listener, Node* node, int fixedPriority) {
    // Zero stands for scene-graph priority, so a fixed priority of 0 is stored as 1.
    add(listener, node, fixedPriority == 0 ? 1 : fixedPriority);
}

void InputDispatcher::removeListener(Listener* listener) {
    if (!listener || !listener->registered_) return;
    // Cleared before the erasing, which may drop the last reference; a dispatch loop still holding
    // the listener in its copy sees the flag and skips it.
    listener->registered_ = false;
    listener->node_ = nullptr;
    std::erase_if(listeners_, [listener](const Ptr<Listener>& l) { return l.get() == listener; });
    std::erase_if(claimers_, [listener](const Ptr<TouchListener>& l) { return l.get() == listener; });
}

void InputDispatcher::removeListenersOf(Node* node) {
    // Collected first because removeListener erases from listeners_, which would upset a loop over
    // it.
    std::vector<Listener*> owned;
    for (auto& l : listeners_) {
        if (l->node_ == node) owned.push_back(l.get());
    }
    for (Listener* l : owned) removeListener(l);
}

void InputDispatcher::queueTouchBegan(int id, Vec2 at) { queue_.push_back({Kind::Began, id, at}); }
void InputDispatcher::queueTouchMoved(int id, Vec2 at) { queue_.push_back({Kind::Moved, id, at}); }
void InputDispatcher::queueTouchEnded(int id, Vec2 at) { queue_.push_back({Kind::Ended, id, at}); }
void InputDispatcher::queueTouchCancelled(int id, Vec2 at) { queue_.push_back({Kind::Cancelled, id, at}); }
void InputDispatcher::queueKeyPressed(int keyCode) { queue_.push_back({Kind::KeyPressed, keyCode, {}}); }
void InputDispatcher::queueKeyReleased(int keyCode) { queue_.push_back({Kind::KeyReleased, keyCode, {}}); }

void InputDispatcher::dispatchQueued(const Affine& viewToScene) {
    while (!queue_.empty()) {
        // Copied and popped before dispatch, so a handler may queue more events or call reset();
        // what it queues is still dispatched in this call.
        Event e = queue_.front();
        queue_.pop_front();
        e.at = viewToScene.apply(e.at);
        dispatch(e);
    }
}

void InputDispatcher::reset() {
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    listeners_.clear();
    claimers_.clear();
    queue_.clear();
    active_ = false;
}

void InputDispatcher::dispatch(const Event& e) {
    switch (e.kind) {
    case Kind::Began: touchBegan(e); break;
    case Kind::Moved:
    case Kind::Ended:
    case Kind::Cancelled: touchFollowUp(e); break;
    case Kind::KeyPressed:
    case Kind::KeyReleased: key(e); break;
    }
}

// Negative fixed priorities, then scene-graph listeners front to back, then
// positive fixed priorities; registration order breaks ties.
std::vector<Ptr<Listener>> InputDispatcher::ordered() const {
    std::map<const Node*, unsigned long> drawOrder;
    if (Scene* scene = Stage::shared().runningScene()) {
        unsigned long i = 0;
        scene->visitInDrawOrder([&](Node* n) {
            if (n->hasListeners()) drawOrder[n] = ++i;
        });
    }
    std::vector<Ptr<Listener>> list;
    for (const auto& l : listeners_) {
        if (l->enabled_ && l->node_ && l->node_->isRunning()) list.push_back(l);
    }
    // Smaller pairs come first: fixed -5 gives (0, -5), the third marked node drawn (1, -3), the
    // first (1, -1), and fixed 2 gives (2, 2). A node the visit did not reach gets (1, 0), behind
    // the drawn ones.
    auto rank = [&](const Listener* l) {
        if (l->fixed_ < 0) return std::pair<int, long>(0, l->fixed_);
        if (l->fixed_ > 0) return std::pair<int, long>(2, l->fixed_);
        auto it = drawOrder.find(l->node_);
        return std::pair<int, long>(1, -static_cast<long>(it == drawOrder.end() ? 0 : it->second));
    };
    std::stable_sort(list.begin(), list.end(), [&](const Ptr<Listener>& a, const Ptr<Listener>& b) {
        const auto ra = rank(a.get()), rb = rank(b.get());
        if (ra != rb) return ra < rb;
        return a->order_ < b->order_;
    });
    return list;
}

void InputDispatcher::touchBegan(const Event& e) {
    if (active_) return; // one touch at a time: other fingers are ignored
    touch_.begin(e.id, e.at);
    active_ = true;
    claimers_.clear();
    for (const auto& l : ordered()) {
        auto* tl = dynamic_cast<TouchListener*>(l.get());
        // Checked again here because an earlier handler in this loop may have removed this
        // listener or taken its node off the stage.
        if (!tl || !tl->registered_ || !tl->onBegan) continue;
        if (!tl->node_ || !tl->node_->isRunning()) continue;
        if (!tl->onBegan(&touch_)) continue;
        // A handler may remove its own listener and still return true: it then gets no later
        // events, but if it swallows, the touch still stops here.
        if (tl->registered_) claimers_.emplace_back(tl);
        if (tl->swallowsTouches) break;
    }
    // With no claimer the touch is dropped, its later events are ignored, and another finger may
    // begin.
    if (claimers_.empty()) active_ = false;
}

void InputDispatcher::touchFollowUp(const Event& e) {
    if (!active_ || e.id != touch_.id()) return;
    touch_.moveTo(e.at);
    const auto claimers = claimers_; // handlers may add or remove listeners
    for (const auto& tl : claimers) {
        if (!tl->registered_) continue;
        switch (e.kind) {
        case Kind::Moved: if (tl->onMoved) tl->onMoved(&touch_); break;
        case Kind::Ended: if (tl->onEnded) tl->onEnded(&touch_); break;
        default: if (tl->onCancelled) tl->onCancelled(&touch_); break;
        }
    }
    // Only an end or a cancel of the same id frees the dispatcher for a new touch, even if all
    // claimers were removed meanwhile.
    if (e.kind != Kind::Moved) {
        active_ = false;
        claimers_.clear();
    }
}

// Nothing swallows a key: one listener's handler does not keep it from the next.
void InputDispatcher::key(const Event& e) {
    for (const auto& l : ordered()) {
        auto* kl = dynamic_cast<KeyboardListener*>(l.get());
        if (!kl || !kl->registered_ || !kl->node_ || !kl->node_->isRunning()) continue;
        if (e.kind == Kind::KeyPressed && kl->onKeyPressed) kl->onKeyPressed(e.id);
        if (e.kind == Kind::KeyReleased && kl->onKeyReleased) kl->onKeyReleased(e.id);
    }
}

} // namespace engine
