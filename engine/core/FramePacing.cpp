#include "engine/core/FramePacing.h"

#include <algorithm>

namespace engine {

std::optional<double> FramePacing::frameAt(double now) {
    const double early = interval_ / 4;
    if (!started_) {
        started_ = true;
        last_ = now;
        due_ = now + interval_;
        return interval_;
    }
    if (now < due_ - early) return std::nullopt;
    const double step = std::min(now - last_, 4 * interval_);
    last_ = now;
    // The rhythm goes on while the display keeps up; behind it, a new one starts.
    due_ += interval_;
    if (due_ < now) due_ = now + interval_ - early;
    return step;
}

} // namespace engine
