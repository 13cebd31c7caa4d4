#pragma once
// Little things the kitchen's recipes do to their nodes again and again.

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Node.h"

namespace kitchen {

// Shows or hides a node that may be missing.
inline void show(engine::Node* n, bool visible = true) {
    if (n) n->setVisible(visible);
}

// Shows a node from full transparency, fading it in over `seconds` after `after`.
inline void fadeInFromNothing(engine::Node* n, double seconds, double after = 0) {
    if (!n) return;
    n->setOpacity(0);
    n->setVisible(true);
    n->runAction(engine::Sequence::create({engine::Delay::create(after), engine::FadeIn::create(seconds)}));
}

} // namespace kitchen
