// The program is the game: the start-up hook makes its application object.

#include "host/StartupHook.h"
#include "shell/AppDelegate.h"

namespace host {

std::unique_ptr<engine::Application> createApplication() { return witchPartyMain(); }

} // namespace host
