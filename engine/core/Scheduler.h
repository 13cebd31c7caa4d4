#pragma once
// Steps every running action and timer once per frame, in the order they
// were started. Jobs of nodes that are not on the stage wait (paused) until
// their node enters it; a node's jobs go away with the node.
//
// Safe against re-entry: a job may start or stop jobs (its own included),
// remove its node from the tree or replace the scene. Jobs started during a
// pass take their first step (elapsed 0) in that same pass.

#include <cstddef>
#include <vector>

namespace engine {

class Job;
class Node;

class Scheduler {
public:
    static Scheduler& shared();

    // Retains the job and attaches it to `owner`.
    void add(Node* owner, Job* job);
    // Takes the job out: it will not be stepped again. Safe during a pass.
    void remove(Job* job);
    // One frame: steps every scheduled job of a node on the stage, then
    // releases the jobs that finished or were removed.
    void update(double dt);
    // Releases removed jobs now (outside a pass); used at shutdown.
    void flush();

    // Jobs currently scheduled (finished ones excluded).
    std::size_t scheduledCount() const { return scheduled_; }

private:
    void compact();

    std::vector<Job*> jobs_;
    std::size_t scheduled_ = 0;
    bool inPass_ = false;
};

} // namespace engine
