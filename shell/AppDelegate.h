#pragma once
// The game's application object: the host calls its hooks as a phone's
// host would. Launching runs the splash.

#include <memory>

#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
public:
    // Colour 8/8/8/8, depth 24, stencil 8.
    engine::SurfaceAttributes surfaceAttributes() const override;
    // The title's or the street's layout missing or damaged (EssentialFiles.h).
    std::optional<std::string> unplayable() const override;
    // Frame interval 1/60 s, then the splash as the first scene.
    bool launchFinished() override;
};

// The start-up hook: one debug line under the tag "main", the game's native
// functions offered to the host, the shell's navigation installed, and a new
// application object, which the host keeps for the life of the process.
std::unique_ptr<engine::Application> witchPartyMain();
