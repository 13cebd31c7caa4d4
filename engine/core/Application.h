#pragma once
// The game's application object: the host calls these hooks, the way a
// phone's host would. One exists for the life of the process.

#include <optional>
#include <string>

namespace engine {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;

    // Asked once the asset root is set, before anything starts: the one line
    // that names a file the game cannot be played without at all and what is
    // wrong with it (the host stops then), or nullopt.
    virtual std::optional<std::string> unplayable() const { return std::nullopt; }
    // Asked before the drawing surface is made.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    // Called once the host has started the engine; runs the first scene.
    virtual bool launchFinished() = 0;
    // The app went to the background / came back. The default stops and
    // restarts the frame loop.
    virtual void enteredBackground();
    virtual void entersForeground();
};

} // namespace engine
