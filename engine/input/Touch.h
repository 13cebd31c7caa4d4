#pragma once
// One finger on the screen, in window coordinates (origin bottom left).

#include "engine/math/Geometry.h"

namespace engine {

class Touch {
public:
    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }

    // Called by the dispatcher as the finger moves.
    void begin(int id, Vec2 at) { id_ = id; location_ = previous_ = start_ = at; }
    void moveTo(Vec2 at) { previous_ = location_; location_ = at; }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

} // namespace engine
