#pragma once
// Counts the objects of one kind alive in the process, for leak checks: a
// class holds a LiveCount<Itself> member, and LiveCount<Itself>::now() is
// how many of it exist.

#include <cstddef>

namespace engine {

template <class T>
class LiveCount {
public:
    LiveCount() { ++live_; }
    LiveCount(const LiveCount&) { ++live_; }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { --live_; }

    static std::size_t now() { return live_; }

private:
    static inline std::size_t live_ = 0;
};

} // namespace engine
