#pragma once
// Actions that change one property of a node over a duration. "To" actions
// read the start value when they start; "By" actions add to it. At t = 1
// every action sets its end value exactly.

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/math/Geometry.h"

namespace engine {

class MoveTo : public Action {
public:
    static MoveTo* create(double duration, Vec2 to);
    void start(Node* target) override;
    void update(double t) override;

protected:
    MoveTo(double duration, Vec2 to) : Action(duration), to_(to) {}
    Vec2 from_, to_;
};

class MoveBy final : public MoveTo {
public:
    static MoveBy* create(double duration, Vec2 delta);
    void start(Node* target) override;

private:
    MoveBy(double duration, Vec2 delta) : MoveTo(duration, {}), delta_(delta) {}
    Vec2 delta_;
};

class ScaleTo : public Action {
public:
    static ScaleTo* create(double duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(double duration, float sx, float sy);
    void start(Node* target) override;
    void update(double t) override;

protected:
    ScaleTo(double duration, float sx, float sy) : Action(duration), toX_(sx), toY_(sy) {}
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class ScaleBy final : public ScaleTo {
public:
    static ScaleBy* create(double duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(double duration, float fx, float fy);
    void start(Node* target) override;

private:
    ScaleBy(double duration, float fx, float fy) : ScaleTo(duration, fx, fy), byX_(fx), byY_(fy) {}
    float byX_, byY_;
};

// Turns linearly from the current angle to the given one (no wrapping to
// the shorter way round).
class RotateTo : public Action {
public:
    static RotateTo* create(double duration, float degrees);
    void start(Node* target) override;
    void update(double t) override;

protected:
    RotateTo(double duration, float degrees) : Action(duration), to_(degrees) {}
    float from_ = 0, to_;
};

class RotateBy final : public RotateTo {
public:
    static RotateBy* create(double duration, float degrees);
    void start(Node* target) override;

private:
    RotateBy(double duration, float degrees) : RotateTo(duration, 0), by_(degrees) {}
    float by_;
};

class FadeTo : public Action {
public:
    static FadeTo* create(double duration, std::uint8_t opacity);
    void start(Node* target) override;
    void update(double t) override;

protected:
    FadeTo(double duration, std::uint8_t opacity) : Action(duration), to_(opacity) {}
    std::uint8_t from_ = 255, to_;
};

// Fades to full opacity.
struct FadeIn {
    static FadeTo* create(double duration) { return FadeTo::create(duration, 255); }
};
// Fades to full transparency.
struct FadeOut {
    static FadeTo* create(double duration) { return FadeTo::create(duration, 0); }
};

class TintTo final : public Action {
public:
    static TintTo* create(double duration, Color3 to);
    void start(Node* target) override;
    void update(double t) override;

private:
    TintTo(double duration, Color3 to) : Action(duration), to_(to) {}
    Color3 from_, to_;
};

// Waits; does nothing else.
class Delay final : public Action {
public:
    static Delay* create(double duration);
    void update(double) override {}

private:
    explicit Delay(double duration) : Action(duration) {}
};

// Moves along a cardinal spline through `points`, given relative to the
// node's position when the action starts. Tension 0 is a Catmull-Rom curve,
// 1 gives straight lines. Time is split evenly between the segments.
class CardinalSplineBy final : public Action {
public:
    static CardinalSplineBy* create(double duration, std::vector<Vec2> points, float tension);
    void start(Node* target) override;
    void update(double t) override;

private:
    CardinalSplineBy(double duration, std::vector<Vec2> points, float tension)
        : Action(duration), points_(std::move(points)), tension_(tension) {}
    std::vector<Vec2> points_;
    float tension_;
    Vec2 origin_;
};

} // namespace engine
