#pragma once
// The game's application object: the host calls these hooks, the way a
// phone's host would. One exists for the life of the process.

#include <string>

namespace engine {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;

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
