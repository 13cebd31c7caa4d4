#pragma once
// The grown-up gate before anything leaves the game (the mail program with
// a photo): a times-table question with a two-digit answer, typed on a
// number pad, and a way out. A small child cannot read it, a random tap
// rarely makes the right two digits followed by OK, and after a wrong
// answer the gate waits 10 s before it asks again (also when it is closed
// and opened anew in the meantime), so guessing again and again is slow.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace host {

// What the gate shows: its text and its buttons, left to right.
struct GateScreen {
    std::string text;
    std::vector<std::string> buttons;
};

enum class GateOutcome { Open, Passed, Closed };

class GrownUpGate {
public:
    static constexpr double kWaitAfterWrong = 10.0; // seconds
    static constexpr std::size_t kMaxDigits = 4;    // more are not taken

    explicit GrownUpGate(std::uint32_t seed);

    // Opens the gate: a new question, or the wait while a wrong answer is recent.
    void open(double now);
    // What to show at `now`; the next press() answers this screen.
    GateScreen show(double now);
    // The button pressed (its index in the screen last shown; -1 when none
    // could be shown, which closes the gate).
    GateOutcome press(int button, double now);

    // Seconds on a steady clock, for the hosts' `now`.
    static double clock();

    // The question asked (factors), for tests.
    int left() const { return left_; }
    int right() const { return right_; }

private:
    void ask();
    bool waiting(double now) const;

    std::mt19937 random_;
    int left_ = 0;
    int right_ = 0;
    std::string typed_;
    double wrongAt_ = -1e9; // when the last wrong answer was given
    bool showedWait_ = false;
};

} // namespace host
