#include "host/GrownUpGate.h"

#include <chrono>
#include <cmath>

namespace host {

namespace {

// The pad's keys, in the order the buttons show them.
const std::vector<std::string> kPad = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Erase", "OK", "Not now"};
constexpr int kErase = 10;
constexpr int kOk = 11;
constexpr int kNotNow = 12;

// While waiting: ask again (once the wait is over) or leave.
const std::vector<std::string> kWaitButtons = {"Try again", "Not now"};

} // namespace

GrownUpGate::GrownUpGate(std::uint32_t seed) : random_(seed) { ask(); }

void GrownUpGate::ask() {
    // Factors from 4 to 9: every product has two digits.
    std::uniform_int_distribution<int> factor(4, 9);
    left_ = factor(random_);
    right_ = factor(random_);
    typed_.clear();
}

double GrownUpGate::clock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool GrownUpGate::waiting(double now) const { return now - wrongAt_ < kWaitAfterWrong; }

void GrownUpGate::open(double now) {
    if (!waiting(now)) ask();
}

GateScreen GrownUpGate::show(double now) {
    showedWait_ = waiting(now);
    if (showedWait_) {
        const int seconds = static_cast<int>(std::ceil(kWaitAfterWrong - (now - wrongAt_)));
        return {"For grown-ups: that answer was not right.\n\nA new question comes in " + std::to_string(seconds) +
                    (seconds == 1 ? " second." : " seconds."),
                kWaitButtons};
    }
    return {"For grown-ups: to send the photo by e-mail, type the answer and press OK.\n\nWhat is " +
                std::to_string(left_) + " \u00d7 " + std::to_string(right_) + "?\n\nAnswer: " +
                (typed_.empty() ? "_" : typed_),
            kPad};
}

GateOutcome GrownUpGate::press(int button, double now) {
    if (button < 0) return GateOutcome::Closed;
    if (showedWait_) {
        if (button == 1) return GateOutcome::Closed;
        // "Try again": a new question once the wait is over, else the wait again.
        if (!waiting(now)) ask();
        return GateOutcome::Open;
    }
    if (button == kNotNow) return GateOutcome::Closed;
    if (button == kErase) {
        if (!typed_.empty()) typed_.pop_back();
    } else if (button == kOk) {
        if (typed_ == std::to_string(left_ * right_)) return GateOutcome::Passed;
        wrongAt_ = now;
        typed_.clear();
    } else if (button < kErase && typed_.size() < kMaxDigits) {
        typed_ += kPad[static_cast<std::size_t>(button)];
    }
    return GateOutcome::Open;
}

} // namespace host
