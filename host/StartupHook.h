#pragma once
// The start-up hook: the host calls it once at start, before it makes the
// drawing view (whose buffers the application chooses), to make the
// application object it then runs until the program ends.
// host/GameApplication.cpp defines it: the program is the game.

#include <memory>

#include "engine/core/Application.h"

namespace host {

std::unique_ptr<engine::Application> createApplication();

} // namespace host
