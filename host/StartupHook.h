#pragma once
// The start-up hook: the host calls it once at start, before it makes the
// drawing view (whose buffers the application chooses), to make the
// application object it then runs until the program ends.
// Whatever defines it decides what the program is: today host/TestScene.cpp;
// the game's shell, in the game library the program links, takes its place.

#include <memory>

#include "engine/core/Application.h"

namespace host {

std::unique_ptr<engine::Application> createApplication();

} // namespace host
