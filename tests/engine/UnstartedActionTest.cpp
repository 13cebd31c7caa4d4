// Actions stopped before their first step: a node removed, or a scene
// dropped, in the frame its actions were started stops them cleanly.

#include "StageFixture.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"

namespace engine::test {
namespace {

struct UnstartedCase {
    const char* name;
    std::function<Action*()> make;
};

void PrintTo(const UnstartedCase& c, std::ostream* os) { *os << c.name; }

class UnstartedActions : public StageTest, public ::testing::WithParamInterface<UnstartedCase> {};

TEST_P(UnstartedActions, StopWhenTheirNodeGoesBeforeTheFirstStep) {
    Node* node = Node::create();
    scene_->addChild(node);
    node->runAction(GetParam().make());
    node->removeFromParent(); // stops the action; the node is freed at the next drain
    app_->step();
    // The fixture checks that nothing is left alive.
}

Action* pulse() { return Spawn::create({ScaleTo::create(0.5, 2), RotateBy::create(0.5, 30)}); }

INSTANTIATE_TEST_SUITE_P(
    Composites, UnstartedActions,
    ::testing::Values(UnstartedCase{"spawn", [] { return pulse(); }},
                      UnstartedCase{"foreverSpawn", [] { return RepeatForever::create(pulse()); }},
                      UnstartedCase{"repeatedSpawn", [] { return Repeat::create(pulse(), 3); }},
                      UnstartedCase{"sequenceOfSpawns", [] { return Sequence::create({pulse(), pulse()}); }}));

} // namespace
} // namespace engine::test
