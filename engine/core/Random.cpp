/*
 * Produces the shared random sequence: seed() spreads one number over two state words, next()
 * steps them, and between() and unit() shape the raw 64 bits.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {

Random& Random::shared() {
    static Random instance;
    return instance;
}

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

void Random::seed(std::uint64_t seed) {
    // splitmix advances seed through its reference, so the two words come from different steps.
    state_[0] = splitmix(seed);
    state_[1] = splitmix(seed);
}

// xorshift128+
std::uint64_t Random::next() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int Random::between(int low, int high) {
    if (low > high) std::swap(low, high);
    // Widened before subtracting: the full int range gives 2^32, which an int could not hold.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With a span of 6, limit is UINT64_MAX - 3, a multiple of 6; the four values from there up
    // are drawn again.
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(r % span));
}

// Keeps the top 24 bits, which a float holds exactly, so the result never rounds up to 1.
float Random::unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24); }

} // namespace engine
