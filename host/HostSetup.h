#pragma once
// Set-up steps the windowed and the headless host share.

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "host/HostOptions.h"

namespace host {

// Points the engine at the asset root (--assets, else the one the build
// made): pictures, shaders and sounds load from it.
void useAssets(const HostOptions& options);

// The version the program reports.
const char* versionText();

// Opens the drawing view the application asks for, of the size the options
// say; offscreen for headless runs. Null (the reason is logged) on failure.
std::unique_ptr<engine::Window> openWindow(const HostOptions& options, const engine::Application& app,
                                           bool offscreen);

// --reward-ready: tells the game a rewarded video is ready, once it runs.
void reportRewardIfAsked(const HostOptions& options);

} // namespace host
