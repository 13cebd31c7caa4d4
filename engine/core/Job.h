#pragma once
// A unit of per-frame work owned by a node: a running action or a timer.
// The scheduler steps jobs in the order they were started.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Job : public Ref {
public:
    // The node the job works on; null once the node is gone.
    Node* owner() const { return owner_; }
    // True while the job is in the scheduler and not yet finished or stopped.
    bool isScheduled() const { return scheduled_; }

protected:
    // Advances the job by `dt` seconds (0 on its first step); returns true
    // when it has finished.
    virtual bool tick(double dt) = 0;
    // Called once when the job leaves the scheduler (finished or stopped).
    virtual void onUnscheduled() {}

private:
    friend class Scheduler;
    Node* owner_ = nullptr;
    bool scheduled_ = false;
};

} // namespace engine
