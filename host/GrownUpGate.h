#pragma once
// The grown-up gate before anything leaves the game (the mail program with
// a photo): a times-table question with four answers shown as digits and a
// way out. A small child cannot read it, and tapping at random passes one
// time in five at best; a wrong answer closes the gate.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct GateQuestion {
    int left = 0;                // "what is left × right?"
    int right = 0;
    std::array<int, 4> choices{}; // the product and three near misses, shuffled

    std::string text() const;
    // The buttons, left to right: the four choices, then "Not now".
    std::vector<std::string> buttons() const;
    // Whether the button at this index (as buttons() lists them; -1 for
    // none) is the right answer.
    bool passedBy(int button) const;
};

// A question drawn from `seed`; factors from 3 to 9.
GateQuestion makeGateQuestion(std::uint32_t seed);

} // namespace host
