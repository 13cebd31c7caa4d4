#pragma once
// Set-up steps the windowed and the headless host share.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "host/HostOptions.h"

namespace host {

// Exit code of a run that could not start: a bad command line, an asset
// folder that is not the game's, no display, ... (one line says which).
inline constexpr int kExitCannotStart = 2;

// Says on standard error, in one line, why the run cannot start; gives
// kExitCannotStart.
int cannotStart(const std::string& problem);

// Points the engine at the asset root options.assets and asks the
// application whether the game can be played from it (Application::
// unplayable); the line that stops the run when it cannot.
std::optional<std::string> unplayable(const HostOptions& options, const engine::Application& app);

// Points the engine at the asset root options.assets (as chooseAssetFolder
// set it): pictures, shaders and sounds load from it.
void useAssets(const HostOptions& options);

// The version the program reports.
const char* versionText();

// Opens the drawing view the application asks for, of the size the options
// say; offscreen for headless runs. Null on failure, with the one line that
// tells the player why in `problem` (with no display: try --headless).
std::unique_ptr<engine::Window> openWindow(const HostOptions& options, const engine::Application& app,
                                           bool offscreen, std::string& problem);

// --reward-ready: tells the game a rewarded video is ready, once it runs.
void reportRewardIfAsked(const HostOptions& options);

} // namespace host
