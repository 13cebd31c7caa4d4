#pragma once
// The one shared random number generator. Seedable, and the same sequence
// for the same seed on every platform (no library distributions involved).

#include <cstdint>

namespace engine {

class Random {
public:
    static Random& shared();

    void seed(std::uint64_t seed);
    // Uniform integer in [low, high], both inclusive; low > high are swapped.
    int between(int low, int high);
    // Uniform float in [0, 1).
    float unit();

private:
    Random() { seed(0x5eed); }
    std::uint64_t next();
    std::uint64_t state_[2] = {};
};

} // namespace engine
