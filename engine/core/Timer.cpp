#include "engine/core/Timer.h"

#include "engine/core/Time.h"

namespace engine {

Timer* Timer::create(std::string key, Function fn, double interval) {
    return autoreleased(new Timer(std::move(key), std::move(fn), interval));
}

Timer::Timer(std::string key, Function fn, double interval)
    : key_(std::move(key)), fn_(std::move(fn)), interval_(interval > 0 ? interval : 0) {}

bool Timer::tick(double dt) {
    if (interval_ == 0) {
        fn_(static_cast<float>(dt));
        return false;
    }
    if (!started_) {
        started_ = true; // the first pass marks time 0
        return false;
    }
    elapsed_ += dt;
    // A call may unschedule this timer; stop calling once it has.
    while (elapsed_ >= interval_ - kTimeEpsilon && isScheduled()) {
        elapsed_ -= interval_;
        fn_(static_cast<float>(interval_));
    }
    return false;
}

} // namespace engine
