#pragma once
// The scene-graph node: a transform, a look (visibility, opacity, colour) and
// an ordered list of children. Everything on screen is a node.
//
// Coordinates: y grows upwards; a node's position is in its parent's space;
// rotation is in degrees, positive turning clockwise. Children are kept in
// drawing order: by local z-order, equal z-orders in order of arrival.
//
// Ownership: a parent retains its children. Removing a child (with cleanup,
// the default) stops its actions and timers and those of its descendants.
// A node's actions and timers wait while it is not on the stage.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Action;
class Job;
class Renderer;
class Timer;

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    // A plain node: anchor (0, 0), empty content size.
    static Node* create();

    // ---- identity -------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // ---- transform ------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; dirty_ = true; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; dirty_ = true; }
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; dirty_ = true; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; meaningful when both axes agree (returns X).
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; dirty_ = true; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; dirty_ = true; }
    void setScaleX(float s) { scaleX_ = s; dirty_ = true; }
    void setScaleY(float s) { scaleY_ = s; dirty_ = true; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; dirty_ = true; }
    // When set, the position places the node's bottom-left corner and the
    // anchor is only the centre of scaling and rotation (layers, scenes).
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoresAnchorForPosition(bool on) { ignoreAnchor_ = on; dirty_ = true; }

    // ---- look -----------------------------------------------------------
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    // The node's own opacity, 0..255.
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    // Whether what is drawn multiplies in the parent's drawn opacity (on by default).
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadesOpacity(bool on) { cascadeOpacity_ = on; }
    // Own opacity times the drawn opacity of the parents that cascade into it.
    std::uint8_t drawnOpacity() const;
    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; }

    // ---- tree -----------------------------------------------------------
    Node* parent() const { return parent_; }
    // Children in drawing order.
    const std::vector<Node*>& children() const { return children_; }
    int localZOrder() const { return z_; }
    // Moves the node behind or in front of its siblings; it arrives anew
    // among siblings of the same z-order.
    void setLocalZOrder(int z);
    // Adds a child that has no parent yet (a child of another is refused).
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;

    // ---- space conversion -------------------------------------------------
    // Virtual so that nodes placed by something other than their own fields
    // (the bones of a skeletal animation) can say where they are.
    virtual Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    // The position converted through the parent into window coordinates.
    Vec2 worldPosition() const;
    // Axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    // ---- stage ----------------------------------------------------------
    // True from entering the stage until leaving it.
    bool isRunning() const { return running_; }
    // Overrides must call the base version, which recurses into the children.
    virtual void onEnter();
    virtual void onExit();
    // Stops this node's and its descendants' actions and timers.
    void cleanup();

    // ---- actions --------------------------------------------------------
    // Starts the action on this node; it takes its first step in the next
    // pass of the scheduler, at elapsed time 0.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // ---- timers ---------------------------------------------------------
    using TimerFunction = std::function<void(float dt)>;
    // Calls `fn` every frame (interval 0) or every `interval` seconds until
    // unscheduled; `key` names the timer for unschedule. Scheduling a key
    // again replaces its timer.
    void schedule(std::string key, TimerFunction fn, double interval = 0);
    template <class T>
    void schedule(void (T::*member)(float), double interval = 0) {
        schedule(memberKey(member), [this, member](float dt) { (static_cast<T*>(this)->*member)(dt); }, interval);
    }
    void unschedule(const std::string& key);
    template <class T>
    void unschedule(void (T::*member)(float)) { unschedule(memberKey(member)); }
    bool isScheduled(const std::string& key) const;
    template <class T>
    bool isScheduled(void (T::*member)(float)) const { return isScheduled(memberKey(member)); }
    void unscheduleAll();
    // Calls the virtual update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // ---- drawing --------------------------------------------------------
    // Draws the node's own content (not its children) through the renderer,
    // placed by `world` (node space to window pixels) and faded by its drawn
    // `opacity`. The renderer calls it for visible nodes in drawing order; a
    // plain node draws nothing. Node kinds that show something override it.
    virtual void draw(Renderer&, const Affine& /*world*/, std::uint8_t /*opacity*/) {}
    // A rectangle of the node's own space outside which neither the node nor
    // its subtree is drawn, or null (the default: no clipping).
    virtual const Rect* clipRegion() const { return nullptr; }

    // ---- engine internals -------------------------------------------------
    // Drops a reference; if it was the last, the node is freed at the next
    // drain of the release pool instead of now.
    void releaseLater();
    void forgetJob(Job* job);
    // Set by the input dispatcher once a listener is bound to this node.
    void setHasListeners() { hasListeners_ = true; }
    bool hasListeners() const { return hasListeners_; }
    // Visits this subtree in drawing order: negative-z children, the node, the rest.
    void visitInDrawOrder(const std::function<void(Node*)>& fn);
    const char* className() const { return className_; }

protected:
    Node();
    ~Node() override;
    // Class name reported by dumps and messages.
    void setClassName(const char* n) { className_ = n; }

private:
    template <class M>
    static std::string memberKey(M member) {
        return std::string("member:") + std::string(reinterpret_cast<const char*>(&member), sizeof member);
    }
    void insertChild(Node* child, int z);
    Timer* timerByKey(const std::string& key) const;

    std::string name_;
    int tag_ = kNoTag;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool cascadeOpacity_ = true;
    bool running_ = false;
    bool hasListeners_ = false;
    mutable bool dirty_ = true;
    std::uint8_t opacity_ = 255;
    LiveCount<Node> live_;
    Color3 color_;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<Job*> jobs_;
    mutable Affine local_;
    const char* className_ = "Node";
};

} // namespace engine
