/*
 * Makes a multiplication question, lays out its answers as buttons and checks the one pressed. The
 * product is not marked among the shuffled choices; passedBy works it out again from the factors.
 */
#include "host/GrownUpGate.h"

#include <algorithm>
#include <random>

namespace host {

std::string GateQuestion::text() const {
    return "For grown-ups: to send the photo by e-mail, answer\n\nWhat is " + std::to_string(left) + " \u00d7 " +
           std::to_string(right) + "?";
}

std::vector<std::string> GateQuestion::buttons() const {
    std::vector<std::string> out;
    for (int c : choices) out.push_back(std::to_string(c));
    out.push_back("Not now");
    return out;
}

bool GateQuestion::passedBy(int button) const {
    // The range check comes before the lookup: -1 and 4, the "Not now" button, lie outside the
    // four choices.
    return button >= 0 && button < static_cast<int>(choices.size()) && choices[button] == left * right;
}

GateQuestion makeGateQuestion(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> factor(3, 9);
    GateQuestion q;
    q.left = factor(random);
    q.right = factor(random);
    const int a = q.left, b = q.right;
    // Near misses from the neighbouring rows of the table: they look right
    // at a glance, so only working it out tells.
    std::vector<int> answers = {a * b};
    // Duplicates are skipped: 3 × 3 gives 6 and 12, then 12 and 6 again, so 19 fills the fourth
    // place.
    for (int miss : {(a - 1) * b, a * (b + 1), (a + 1) * b, a * (b - 1), a * b + 10, a * b - 10}) {
        if (answers.size() < q.choices.size() && std::find(answers.begin(), answers.end(), miss) == answers.end()) {
            answers.push_back(miss);
        }
    }
    std::shuffle(answers.begin(), answers.end(), random);
    std::copy(answers.begin(), answers.end(), q.choices.begin());
    return q;
}

} // namespace host
