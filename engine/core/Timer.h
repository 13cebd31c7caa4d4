#pragma once
// A scheduled call of a node's function, every frame or every n seconds.

#include <functional>
#include <string>

#include "engine/core/Job.h"

namespace engine {

class Timer final : public Job {
public:
    using Function = std::function<void(float dt)>;

    // interval 0: every frame, called with the frame's dt. Otherwise called
    // each time `interval` seconds have passed since the timer started,
    // with `interval` as dt.
    static Timer* create(std::string key, Function fn, double interval);
    const std::string& key() const { return key_; }

protected:
    bool tick(double dt) override;

private:
    Timer(std::string key, Function fn, double interval);

    std::string key_;
    Function fn_;
    double interval_;
    double elapsed_ = 0;
    bool started_ = false;
};

} // namespace engine
