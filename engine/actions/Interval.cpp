/*
 * Computes node properties from a value captured in start(), an end value and t alone, so no error
 * builds up from frame to frame. The "By" actions let the "To" start() run first and work out the
 * end value from what it captured, so a repeated action goes on from where the last run ended. The
 * spline keeps its points relative and adds the position captured at start.
 */
#include "engine/actions/Interval.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// The end value is returned as it is, since b - a may be rounded: from 100000000 to 1 the
// difference becomes -100000000, and the formula would end at 0.
float lerp(float a, float b, double t) { return t == 1.0 ? b : static_cast<float>(a + (b - a) * t); }
Vec2 lerp(Vec2 a, Vec2 b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, double t) {
    // An easing curve can pass a t above 1: 0 to 255 at 1.35 gives 344, which must be held at 255
    // and not wrap.
    return static_cast<std::uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
}
} // namespace

// ---- move -----------------------------------------------------------------

MoveTo* MoveTo::create(double duration, Vec2 to) { return autoreleased(new MoveTo(duration, to)); }

void MoveTo::start(Node* target) {
    Action::start(target);
    from_ = target->position();
}

void MoveTo::update(double t) { target()->setPosition(lerp(from_, to_, t)); }

MoveBy* MoveBy::create(double duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::start(Node* target) {
    MoveTo::start(target);
    // Needs the from_ of this run; three repeats of a delta of 10 end 30 away.
    to_ = from_ + delta_;
}

// ---- scale ----------------------------------------------------------------

ScaleTo* ScaleTo::create(double duration, float sx, float sy) { return autoreleased(new ScaleTo(duration, sx, sy)); }

void ScaleTo::start(Node* target) {
    Action::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::update(double t) { target()->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

ScaleBy* ScaleBy::create(double duration, float fx, float fy) { return autoreleased(new ScaleBy(duration, fx, fy)); }

void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    // The factor applies to the scale found at start: 2 with a factor of 1.5 ends at 3.
    toX_ = fromX_ * byX_;
    toY_ = fromY_ * byY_;
}

// ---- rotate ---------------------------------------------------------------

RotateTo* RotateTo::create(double duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

void RotateTo::start(Node* target) {
    Action::start(target);
    from_ = target->rotation();
}

void RotateTo::update(double t) { target()->setRotation(lerp(from_, to_, t)); }

RotateBy* RotateBy::create(double duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

void RotateBy::start(Node* target) {
    RotateTo::start(target);
    to_ = from_ + by_;
}

// ---- fade and tint --------------------------------------------------------

FadeTo* FadeTo::create(double duration, std::uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

void FadeTo::start(Node* target) {
    Action::start(target);
    from_ = target->opacity();
}

void FadeTo::update(double t) { target()->setOpacity(lerpByte(from_, to_, t)); }

TintTo* TintTo::create(double duration, Color3 to) { return autoreleased(new TintTo(duration, to)); }

void TintTo::start(Node* target) {
    Action::start(target);
    from_ = target->color();
}

void TintTo::update(double t) {
    target()->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

// ---- delay ----------------------------------------------------------------

Delay* Delay::create(double duration) { return autoreleased(new Delay(duration)); }

// ---- cardinal spline ------------------------------------------------------

CardinalSplineBy* CardinalSplineBy::create(double duration, std::vector<Vec2> points, float tension) {
    return autoreleased(new CardinalSplineBy(duration, std::move(points), tension));
}

void CardinalSplineBy::start(Node* target) {
    Action::start(target);
    origin_ = target->position();
}

void CardinalSplineBy::update(double t) {
    const std::size_t n = points_.size();
    if (n == 0) return;
    // A single point gives no segment, so the node goes straight to it.
    if (n == 1 || t >= 1.0) {
        target()->setPosition(origin_ + points_.back());
        return;
    }
    const std::size_t segments = n - 1;
    // With 4 points there are 3 segments: t = 0.5 gives 1.5, so segment 1 at u = 0.5. A negative t
    // is held at 0, because the cast below is to an unsigned type.
    const double scaled = std::max(0.0, t) * static_cast<double>(segments);
    const std::size_t seg = std::min(static_cast<std::size_t>(scaled), segments - 1);
    const float u = static_cast<float>(scaled - static_cast<double>(seg));
    // Neighbours beyond either end repeat the end point, so index -1 on the first segment reads
    // point 0.
    auto at = [&](std::ptrdiff_t i) {
        return points_[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
    };
    const auto i = static_cast<std::ptrdiff_t>(seg);
    const Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Cardinal spline basis with s = (1 - tension) / 2.
    const float s = (1.0f - tension_) / 2.0f;
    const float u2 = u * u, u3 = u2 * u;
    // The weights sum to 1. At u = 0 only b1 is left and at u = 1 only b2, so the curve passes
    // through the points. Tension 0 at u = 0.5 gives -0.0625, 0.5625, 0.5625 and -0.0625.
    const float b0 = s * (-u3 + 2 * u2 - u);
    const float b1 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
    const float b2 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
    const float b3 = s * (u3 - u2);
    const Vec2 p = p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
    target()->setPosition(origin_ + p);
}

} // namespace engine
