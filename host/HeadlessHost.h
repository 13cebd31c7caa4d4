#pragma once
// The headless host: renders offscreen on the deterministic clock (one
// frame interval per step) and runs a script, answering each line on
// standard output. One frame runs before the first line, so the
// application's first scene is showing. Host methods are recorded and answered without showing
// or opening anything; photos go to --pictures or a new temporary folder.
// Gives the exit code: 0 when every line was ok, 1 when one failed, 2 when
// the script cannot be read.

#include "host/HostOptions.h"

namespace host {

int runHeadless(const HostOptions& options);

} // namespace host
