#pragma once
// The desktop host with a real window: runs the application the start-up
// hook makes, with sound, mouse and touch, at 60 frames a second, until the
// player quits. Gives the program's exit code.

#include "host/HostOptions.h"

namespace host {

int runWindow(const HostOptions& options);

} // namespace host
