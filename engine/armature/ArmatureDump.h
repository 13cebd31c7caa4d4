#pragma once
// Adds to scene dumps what a skeletal animation has to say: its animation
// name, the movement playing and each bone with its shown display and that
// display's box in window coordinates.

namespace engine {

// Registers the dump fields once; later calls do nothing.
void addArmatureDumpFields();

} // namespace engine
