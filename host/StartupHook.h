#pragma once
// The start-up hook: the host calls it once, after the engine is set up and
// before the first frame, to make the application object it then runs.
// Whatever defines it decides what the program is (the test scene, later
// the game).

#include <memory>

#include "engine/core/Application.h"

namespace host {

std::unique_ptr<engine::Application> createApplication();

} // namespace host
