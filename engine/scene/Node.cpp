/*
 * Keeps the scene tree, turns each node's placement fields into transforms, and starts and stops
 * the jobs tied to a node. Adding a child retains it, links it in z-order and, if the parent is
 * running, enters it; removal exits, cleans up, unlinks and releases in that order. Actions and
 * timers share one job list, told apart by dynamic_cast, and are handed to the shared Scheduler to
 * run. Transforms are cached until a setter marks them dirty.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Timer.h"
#include "engine/input/InputDispatcher.h"

namespace engine {

namespace {
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}
const std::string kUpdateKey = "update";
} // namespace

Node* Node::create() { return autoreleased(new Node()); }

Node::Node() = default;

// Listeners and jobs refer to this node, so they go first. A child that someone else retains lives
// on, so its parent pointer is cleared before the release.
Node::~Node() {
    if (hasListeners_) InputDispatcher::shared().removeListenersOf(this);
    unscheduleAll();
    stopAllActions();
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// ---- look ---------------------------------------------------------------

std::uint8_t Node::drawnOpacity() const {
    // Multiplies up the tree until a node that does not cascade or has no parent. Division
    // truncates at each step: 128 under a parent of 128 gives 128 * 128 / 255 = 64.
    unsigned value = opacity_;
    for (const Node* n = this; n->cascadeOpacity_ && n->parent_; n = n->parent_) {
        value = value * n->parent_->opacity_ / 255;
    }
    return static_cast<std::uint8_t>(value);
}

// ---- tree ---------------------------------------------------------------

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    child->arrival_ = nextArrival();
    // Children stay sorted by z-order; a new child goes after its equals.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const Node* n) { return value < n->z_; });
    children_.insert(at, child);
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        z_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    // Having a parent means being in its list, so the find succeeds. The node is moved without a
    // release or a new onEnter, and stays on the stage throughout.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this, z);
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    if (child->parent_) {
        log(LogPriority::Warning, "engine", "addChild: node '%s' already has a parent; not added", child->name_.c_str());
        return;
    }
    if (child == this) return;
    // The reference and links are in place before onEnter, so an override can already use its
    // parent.
    child->retain();
    child->parent_ = this;
    insertChild(child, z);
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->name_ = std::move(name);
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent_ != this) return;
    // Exit and cleanup run while the parent link is still set, so an onExit override can still
    // reach its parent.
    if (child->running_) child->onExit();
    if (cleanupChild) child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // Deferred: the child may be the node whose call-back is running now.
    child->releaseLater();
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
    while (!children_.empty()) removeChild(children_.back(), cleanupChildren);
}

Node* Node::childByName(std::string_view name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

// ---- space conversion ---------------------------------------------------

Affine Node::nodeToParentTransform() const {
    if (dirty_) {
        // The minus sign makes positive angles clockwise while y grows upwards: at 90 degrees cs
        // is 0 and sn is -1, so (1, 0) turns to (0, -1).
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f; // clockwise positive
        const float cs = std::cos(radians), sn = std::sin(radians);
        const Vec2 ap{anchor_.x * size_.width, anchor_.y * size_.height};
        Affine t;
        t.a = cs * scaleX_;
        t.b = sn * scaleX_;
        t.c = -sn * scaleY_;
        t.d = cs * scaleY_;
        // Scale and rotate about the anchor, then place the anchor (or, when
        // the anchor is ignored for placement, the bottom-left corner).
        const Vec2 pivot = ignoreAnchor_ ? position_ + ap : position_;
        // Chosen so that the anchor lands on the pivot. Size 100 x 50, anchor (0.5, 0.5), scale 2
        // and position (10, 20) give ap (50, 25) and an offset of (-90, -30). With the anchor
        // ignored the pivot is (60, 45) and the offset (-40, -5).
        t.tx = pivot.x - (t.a * ap.x + t.c * ap.y);
        t.ty = pivot.y - (t.b * ap.x + t.d * ap.y);
        local_ = t;
        dirty_ = false;
    }
    return local_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each parent goes on the left, so a point passes through the node's own transform first and
    // the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }

// The position is already in the parent's space, so the node's own transform must not be applied.
Vec2 Node::worldPosition() const { return parent_ ? parent_->convertToWorldSpace(position_) : position_; }

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, size_.width, size_.height});
}

// ---- stage --------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter: a child added meanwhile is entered by addChild, and the
    // running check below keeps it from entering twice.
    running_ = true;
    // A snapshot: children may add or remove siblings while entering.
    std::vector<Ptr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& c : snapshot) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    // The snapshot retains the children, so one removed by a sibling's onExit stays alive until
    // the loop passes it; the parent check then skips it.
    std::vector<Ptr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& c : snapshot) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* c : children_) c->cleanup();
}

void Node::visitInDrawOrder(const std::function<void(Node*)>& fn) {
    std::size_t i = 0;
    // The list is sorted by z-order, so negative children form its front part, and the second loop
    // goes on from the same index. A child with z-order 0 comes after the node.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visitInDrawOrder(fn);
    fn(this);
    for (; i < children_.size(); ++i) children_[i]->visitInDrawOrder(fn);
}

void Node::releaseLater() {
    // With two references one is dropped at once; with one, the pool takes it over, so a node can
    // remove itself inside its own call-back.
    if (referenceCount() == 1) {
        autorelease(); // the pool drops the last reference at the end of the frame
    } else {
        release();
    }
}

// ---- jobs ---------------------------------------------------------------

void Node::forgetJob(Job* job) {
    // Drops the pointer from the node's list and leaves the Scheduler alone; an unknown job is
    // ignored.
    auto it = std::find(jobs_.begin(), jobs_.end(), job);
    if (it != jobs_.end()) jobs_.erase(it);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    if (action->isScheduled()) {
        log(LogPriority::Warning, "engine", "runAction: action is already running; ignored");
        return action;
    }
    jobs_.push_back(action);
    Scheduler::shared().add(this, action);
    return action;
}

void Node::stopAction(Action* action) {
    // The owner check keeps a node from stopping an action that runs on another.
    if (action && action->owner() == this) Scheduler::shared().remove(action);
}

void Node::stopAllActions() {
    // Removing a job can shorten the list, so the walk goes backwards and checks the index again.
    // Timers are passed over.
    for (std::size_t i = jobs_.size(); i-- > 0;) {
        if (i < jobs_.size() && dynamic_cast<Action*>(jobs_[i])) Scheduler::shared().remove(jobs_[i]);
    }
}

void Node::stopActionByTag(int tag) {
    if (Action* a = actionByTag(tag)) Scheduler::shared().remove(a);
}

Action* Node::actionByTag(int tag) const {
    // When several actions share a tag, the one started first is found.
    for (Job* j : jobs_) {
        if (auto* a = dynamic_cast<Action*>(j); a && a->tag() == tag) return a;
    }
    return nullptr;
}

std::size_t Node::numberOfRunningActions() const {
    return static_cast<std::size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](Job* j) { return dynamic_cast<Action*>(j) != nullptr; }));
}

Timer* Node::timerByKey(const std::string& key) const {
    for (Job* j : jobs_) {
        if (auto* t = dynamic_cast<Timer*>(j); t && t->key() == key) return t;
    }
    return nullptr;
}

void Node::schedule(std::string key, TimerFunction fn, double interval) {
    // Must come before the key is moved into the new timer. It leaves at most one timer for each
    // key.
    unschedule(key);
    Timer* timer = Timer::create(std::move(key), std::move(fn), interval);
    jobs_.push_back(timer);
    Scheduler::shared().add(this, timer);
}

void Node::unschedule(const std::string& key) {
    if (Timer* t = timerByKey(key)) Scheduler::shared().remove(t);
}

bool Node::isScheduled(const std::string& key) const { return timerByKey(key) != nullptr; }

void Node::unscheduleAll() {
    // The counterpart of stopAllActions: the same backward walk, with actions passed over.
    for (std::size_t i = jobs_.size(); i-- > 0;) {
        if (i < jobs_.size() && dynamic_cast<Timer*>(jobs_[i])) Scheduler::shared().remove(jobs_[i]);
    }
}

void Node::scheduleUpdate() {
    // Uses the ordinary key "update", so a timer scheduled by hand under that key replaces this
    // one, and the reverse. The call-back holds a plain pointer to the node, which the
    // destructor's unscheduleAll keeps from outliving it.
    schedule(kUpdateKey, [this](float dt) { update(dt); }, 0);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

} // namespace engine
