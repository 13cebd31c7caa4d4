#pragma once
// Actions made of actions: run one after another, together, a number of
// times, forever, or through an easing curve. Parts are retained by the
// composite; null parts are skipped.

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Common to composites: the parts, retained.
class CompositeAction : public Action {
protected:
    CompositeAction(double duration, std::vector<Action*> parts);
    ~CompositeAction() override;
    // Steps `part`, which runs from time `begin` for its duration, to this
    // action's time `now` (`t` its progress), starting it first unless
    // `started`. True once the part has finished and been stopped; false
    // while it runs on, or when a call-back in it stopped this action.
    bool stepPart(Action* part, bool& started, double begin, double now, double t);
    std::vector<Action*> parts_;
    // Set by stop(): a call-back part stopped this action mid-update, so the
    // parts after it must not run.
    bool halted_ = false;
};

// Runs its parts one after another. A part finishes (with t = 1) in the step
// in which the sequence's time reaches the sum of the durations up to it.
class Sequence final : public CompositeAction {
public:
    static Sequence* create(std::initializer_list<Action*> parts);
    static Sequence* create(const std::vector<Action*>& parts);
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    Sequence(double duration, std::vector<Action*> parts);
    std::vector<double> ends_; // end time of each part
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts at the same time; lasts as long as the longest.
class Spawn final : public CompositeAction {
public:
    static Spawn* create(std::initializer_list<Action*> parts);
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    Spawn(double duration, std::vector<Action*> parts);
    std::vector<bool> done_;
};

// Runs its part `times` times in a row.
class Repeat final : public CompositeAction {
public:
    static Repeat* create(Action* part, unsigned times);
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    Repeat(Action* part, unsigned times);
    unsigned times_;
    unsigned cycle_ = 0;
    bool partStarted_ = false;
};

// Runs its part again and again until stopped; only at the top level.
class RepeatForever final : public CompositeAction {
public:
    static RepeatForever* create(Action* part);
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;

protected:
    bool tick(double dt) override;

private:
    explicit RepeatForever(Action* part);
    bool started_ = false;
};

// The standard elastic-out curve: overshoots and settles at 1 with the
// given period.
class EaseElasticOut final : public CompositeAction {
public:
    static EaseElasticOut* create(Action* part, float period = 0.3f);
    static double curve(double t, double period);
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    EaseElasticOut(Action* part, float period);
    double period_;
};

} // namespace engine
