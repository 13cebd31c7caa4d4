#pragma once
// Actions change a node over time. An action has a duration (0 for instant
// actions) and maps progress t in [0, 1] to the node's state. A top-level
// action is stepped by the scheduler; composite actions (sequence, spawn,
// repeat, ease) drive their inner actions through update(t).
//
// Timing: the first step happens at elapsed 0, so instant actions and
// zero-length intervals complete in the frame they start; an action of
// duration d completes in the frame in which the summed frame intervals
// reach d, with t exactly 1 so the end value is exact.

#include "engine/core/Job.h"

namespace engine {

class Node;

class Action : public Job {
public:
    static constexpr int kNoTag = -1;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    double duration() const { return duration_; }

    // The node the action works on, set by start().
    Node* target() const { return target_; }

    // Composite actions call these on their parts.
    virtual void start(Node* target);
    virtual void update(double t) = 0;
    virtual void stop() {}

protected:
    explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}
    bool tick(double dt) override;
    void onUnscheduled() override { stop(); }

    double elapsed_ = 0;

private:
    Node* target_ = nullptr;
    double duration_;
    int tag_ = kNoTag;
    bool started_ = false;
};

} // namespace engine
