/*
 * Ties the default background and foreground hooks to the shared stage's loop.
 */
#include "engine/core/Application.h"

#include "engine/core/Stage.h"

namespace engine {

void Application::enteredBackground() { Stage::shared().stopLoop(); }
void Application::entersForeground() { Stage::shared().startLoop(); }

} // namespace engine
