#include "engine/core/Scheduler.h"

#include "engine/core/Job.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler& Scheduler::shared() {
    static Scheduler instance;
    return instance;
}

void Scheduler::add(Node* owner, Job* job) {
    job->retain();
    job->owner_ = owner;
    job->scheduled_ = true;
    jobs_.push_back(job);
    ++scheduled_;
}

void Scheduler::remove(Job* job) {
    if (!job->scheduled_) return;
    job->scheduled_ = false;
    --scheduled_;
    Node* owner = job->owner_;
    if (owner) owner->forgetJob(job);
    job->onUnscheduled();
    // The job itself is released by compact(), never while it may still be on
    // the call stack.
}

void Scheduler::flush() {
    if (!inPass_) compact();
}

void Scheduler::update(double dt) {
    const bool outer = !inPass_;
    inPass_ = true;
    // Index loop: jobs started during the pass are appended and stepped too.
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        Job* job = jobs_[i];
        if (!job->scheduled_) continue;
        Node* owner = job->owner_;
        if (!owner || !owner->isRunning()) continue;
        // Keep the node alive while its job runs: a call-back may remove it.
        owner->retain();
        const bool done = job->tick(dt);
        if (done) remove(job);
        owner->releaseLater();
    }
    if (outer) {
        inPass_ = false;
        compact();
    }
}

void Scheduler::compact() {
    std::vector<Job*> finished;
    std::size_t keep = 0;
    for (Job* job : jobs_) {
        if (job->scheduled_) {
            jobs_[keep++] = job;
        } else {
            finished.push_back(job);
        }
    }
    jobs_.resize(keep);
    // Releasing can destroy nodes, which remove their jobs: do it last.
    for (Job* job : finished) job->release();
}

} // namespace engine
