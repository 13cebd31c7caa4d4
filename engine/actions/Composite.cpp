/*
 * Drives child actions by turning the composite's own progress into time, and that into progress
 * for each part. Sequence and Repeat share stepPart(), which starts a part when its turn comes and
 * stops it once finished, while Spawn starts its parts together. RepeatForever works on elapsed
 * time in tick() instead, and the elastic ease passes a bent t to its one part. A call-back in a
 * part may stop the composite in mid-update, which the loops notice through halted_ or
 * isScheduled().
 */
#include "engine/actions/Composite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace engine {

namespace {
std::vector<Action*> nonNull(std::vector<Action*> parts) {
    std::erase(parts, nullptr);
    return parts;
}
double sum(const std::vector<Action*>& parts) {
    double s = 0;
    for (Action* p : parts) s += p->duration();
    return s;
}
double longest(const std::vector<Action*>& parts) {
    double m = 0;
    for (Action* p : parts) m = std::max(m, p->duration());
    return m;
}
// Progress of a part of duration `d` at local time `local`; 1 once reached.
double progress(double local, double d) { return local >= d - kTimeEpsilon ? 1.0 : std::max(0.0, local / d); }
} // namespace

CompositeAction::CompositeAction(double duration, std::vector<Action*> parts) : Action(duration), parts_(std::move(parts)) {
    for (Action* p : parts_) p->retain();
}

CompositeAction::~CompositeAction() {
    for (Action* p : parts_) p->release();
}

bool CompositeAction::stepPart(Action* part, bool& started, double begin, double now, double t) {
    if (!started) {
        started = true;
        part->start(target());
    }
    const double d = part->duration();
    // A part of no duration counts as reached at once, which also avoids dividing by zero.
    const double p = d > 0 ? progress(now - begin, d) : 1.0;
    // At t = 1 the part ends in any case, so a small rounding error in the summed times cannot
    // leave it unfinished.
    const bool reached = t >= 1.0 || p >= 1.0;
    part->update(reached ? 1.0 : p);
    // When halted, the composite's stop() has already stopped this part, so it is not stopped
    // again here and the caller does not advance.
    if (!reached || halted_) return false;
    part->stop();
    return true;
}

// ---- sequence -------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<Action*> parts) { return create(std::vector<Action*>(parts)); }

Sequence* Sequence::create(const std::vector<Action*>& parts) {
    auto list = nonNull(parts);
    const double d = sum(list);
    return autoreleased(new Sequence(d, std::move(list)));
}

Sequence::Sequence(double duration, std::vector<Action*> parts) : CompositeAction(duration, std::move(parts)) {
    double end = 0;
    for (Action* p : parts_) {
        end += p->duration();
        ends_.push_back(end);
    }
}

// Parts are not started here but when their turn comes, so that a part which reads the node's
// state sees what the one before it left.
void Sequence::start(Node* target) {
    Action::start(target);
    halted_ = false;
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(double t) {
    // Parts of 1, 0 and 2 seconds at t = 0.5 give a time of 1.5: the first two are finished by
    // then, and the third, which begins at 1, gets 0.25.
    const double now = std::min(t, 1.0) * duration();
    // A call-back part may stop this sequence; check after every part.
    while (current_ < parts_.size()) {
        Action* part = parts_[current_];
        if (!stepPart(part, currentStarted_, ends_[current_] - part->duration(), now, t)) break;
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    halted_ = true;
    if (current_ < parts_.size() && currentStarted_) parts_[current_]->stop();
}

// ---- spawn ----------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<Action*> parts) {
    auto list = nonNull(parts);
    const double d = longest(list);
    return autoreleased(new Spawn(d, std::move(list)));
}

Spawn::Spawn(double duration, std::vector<Action*> parts) : CompositeAction(duration, std::move(parts)) {}

void Spawn::start(Node* target) {
    Action::start(target);
    halted_ = false;
    done_.assign(parts_.size(), false);
    for (Action* p : parts_) p->start(target);
}

void Spawn::update(double t) {
    const double now = std::min(t, 1.0) * duration();
    for (std::size_t i = 0; i < parts_.size() && !halted_; ++i) {
        // A finished part has had its stop() and must not be updated again.
        if (done_[i]) continue;
        Action* part = parts_[i];
        const double p = part->duration() > 0 ? progress(now, part->duration()) : 1.0;
        const bool reached = t >= 1.0 || p >= 1.0;
        part->update(reached ? 1.0 : p);
        if (reached) {
            done_[i] = true;
            part->stop();
        }
    }
}

void Spawn::stop() {
    halted_ = true;
    // Only the parts of a started spawn run (done_ is sized at start).
    for (std::size_t i = 0; i < done_.size(); ++i) {
        if (!done_[i]) parts_[i]->stop();
    }
}

// ---- repeat ---------------------------------------------------------------

Repeat* Repeat::create(Action* part, unsigned times) {
    // The constructor reads the part's duration, so null has to be caught first.
    if (!part) return nullptr;
    return autoreleased(new Repeat(part, times));
}

Repeat::Repeat(Action* part, unsigned times) : CompositeAction(part->duration() * times, {part}), times_(times) {}

void Repeat::start(Node* target) {
    Action::start(target);
    halted_ = false;
    cycle_ = 0;
    partStarted_ = false;
}

void Repeat::update(double t) {
    Action* part = parts_[0];
    const double now = std::min(t, 1.0) * duration();
    while (cycle_ < times_) {
        // With a 2 second part played 3 times, t = 0.75 is 4.5 seconds: cycle 2 began at 4 and
        // stands at 0.25.
        if (!stepPart(part, partStarted_, part->duration() * cycle_, now, t)) break;
        ++cycle_;
        partStarted_ = false;
    }
}

void Repeat::stop() {
    halted_ = true;
    if (cycle_ < times_ && partStarted_) parts_[0]->stop();
}

// ---- repeat forever ---------------------------------------------------------

RepeatForever* RepeatForever::create(Action* part) {
    if (!part) return nullptr;
    return autoreleased(new RepeatForever(part));
}

RepeatForever::RepeatForever(Action* part) : CompositeAction(0, {part}) {}

void RepeatForever::start(Node* target) {
    Action::start(target);
    parts_[0]->start(target);
}

bool RepeatForever::tick(double dt) {
    Action* part = parts_[0];
    // The frame that starts the action adds no dt; time counts from the next one.
    if (!started_) {
        started_ = true;
        start(owner());
    } else {
        elapsed_ += dt;
    }
    const double d = part->duration();
    if (d <= 0) {
        // A part of no duration runs once per frame, never in a tight loop.
        part->update(1.0);
        part->stop();
        if (isScheduled()) part->start(target());
        return false;
    }
    // Finish every cycle the frame has passed, then advance the current one.
    while (elapsed_ >= d - kTimeEpsilon && isScheduled()) {
        part->update(1.0);
        part->stop();
        // The remainder carries over: with a 0.5 second part, 1.2 seconds finish two cycles and
        // leave 0.2, a progress of 0.4.
        elapsed_ -= d;
        if (elapsed_ < 0) elapsed_ = 0;
        part->start(target());
    }
    if (isScheduled()) part->update(elapsed_ / d);
    return false;
}

// tick() does the stepping, so being driven through update() moves nothing.
void RepeatForever::update(double) {}

void RepeatForever::stop() { parts_[0]->stop(); }

// ---- elastic ease -----------------------------------------------------------

EaseElasticOut* EaseElasticOut::create(Action* part, float period) {
    if (!part) return nullptr;
    return autoreleased(new EaseElasticOut(part, period));
}

EaseElasticOut::EaseElasticOut(Action* part, float period)
    : CompositeAction(part->duration(), {part}), period_(period > 0 ? period : 0.3) {}

double EaseElasticOut::curve(double t, double period) {
    if (t <= 0) return 0;
    // The formula can still be off by up to 2^-10 here, so the end is set exactly.
    if (t >= 1) return 1;
    // Shifting by a quarter period puts the sine at -1 for t = 0, so the curve leaves 0 without a
    // jump. With period 0.3, t = 0.15 gives about 1.35.
    const double s = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi / period) + 1;
}

void EaseElasticOut::start(Node* target) {
    Action::start(target);
    parts_[0]->start(target);
}

void EaseElasticOut::update(double t) { parts_[0]->update(curve(t, period_)); }

void EaseElasticOut::stop() { parts_[0]->stop(); }

} // namespace engine
