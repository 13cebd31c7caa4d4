/*
 * Runs an effect at most once per start, however often update() is called, with done_ as the guard
 * that start() clears.
 */
#include "engine/actions/Instant.h"

#include "engine/scene/Node.h"

namespace engine {

void InstantAction::start(Node* target) {
    Action::start(target);
    done_ = false;
}

void InstantAction::update(double) {
    if (done_) return;
    // Set before perform(), so a call-back that leads back into update() does not run it twice.
    done_ = true;
    perform();
}

Show* Show::create() { return autoreleased(new Show()); }
void Show::perform() { target()->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::perform() { target()->setVisible(false); }

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->plain_ = std::move(fn);
    return autoreleased(a);
}

CallFunc* CallFunc::create(std::function<void(Node*)> fn) {
    auto* a = new CallFunc();
    a->withNode_ = std::move(fn);
    return autoreleased(a);
}

void CallFunc::perform() {
    // create() fills just one of the two, and an empty function is skipped.
    if (plain_) plain_();
    if (withNode_) withNode_(target());
}

} // namespace engine
