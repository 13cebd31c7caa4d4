/*
 * The first tick starts the action on its owner and ignores dt; later ticks add it up.
 */
#include "engine/actions/Action.h"

#include "engine/core/Time.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
}

bool Action::tick(double dt) {
    if (!started_) {
        started_ = true;
        start(owner());
    } else {
        elapsed_ += dt;
    }
    // A zero duration finishes here, before the division below.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        update(1);
        return true;
    }
    update(elapsed_ / duration_);
    return false;
}

} // namespace engine
