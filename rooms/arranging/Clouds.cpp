// The two clouds of the party room drift left across the sky for ever.

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/arranging/Room_Arranging.h"

using namespace engine;

namespace {

constexpr float kSpeed = 1024 * 0.5f * 0.125f; // points per second
constexpr float kGone = -100;                   // off the left edge
constexpr float kComing = 1024 + 125;           // off the right edge

} // namespace

void Room_Arranging::setYunAction(Node* cloud) {
    if (!cloud) return;
    cloud->setLocalZOrder(-10);
    const float y = cloud->position().y;
    const double first = (cloud->position().x - kGone) / kSpeed;
    cloud->runAction(Sequence::create({MoveTo::create(first, {kGone, y}), CallFunc::create([y](Node* c) {
                                           auto* across = Sequence::create(
                                               {CallFunc::create([y](Node* n) { n->setPosition(kComing, y); }),
                                                MoveTo::create((kComing - kGone) / kSpeed, {kGone, y})});
                                           c->runAction(RepeatForever::create(across));
                                       })}));
}
