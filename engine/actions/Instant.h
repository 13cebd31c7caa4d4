#pragma once
// Actions of no duration: they act once, in the step they are reached.

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class InstantAction : public Action {
public:
    void start(Node* target) override;
    void update(double t) override;

protected:
    InstantAction() : Action(0) {}
    virtual void perform() = 0;

private:
    bool done_ = false;
};

class Show final : public InstantAction {
public:
    static Show* create();

protected:
    void perform() override;
};

class Hide final : public InstantAction {
public:
    static Hide* create();

protected:
    void perform() override;
};

// Calls a function; the node-taking form receives the action's node.
class CallFunc final : public InstantAction {
public:
    static CallFunc* create(std::function<void()> fn);
    static CallFunc* create(std::function<void(Node*)> fn);

protected:
    void perform() override;

private:
    std::function<void()> plain_;
    std::function<void(Node*)> withNode_;
};

} // namespace engine
