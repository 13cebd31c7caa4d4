#pragma once
// The page's input as the engine understands it, through emscripten's HTML5
// API: fingers on the canvas and the mouse (left button) are one touch
// stream in the view's pixels (origin bottom left); Escape and the browser's
// back button are the back key; the page being hidden or shown again is
// the app going to the background and coming back.
//
// A touch is not also seen as the mouse events the browser makes up from
// it. A mouse drag goes on when the pointer leaves the canvas, and ends
// where the button is let go. The back button works while the game holds a
// page of the browser's history of its own: one is added at the player's
// first touch or key, and again at the first after each use, so that a
// press of back with no touch in between leaves the page as usual.
//
// Touches and keys are queued on the input dispatcher and dispatched at the
// next frame. One listener set exists at a time; it goes with its object.

#include <functional>

#include "engine/platform/web/WebCanvas.h"

namespace engine {

class WebInput {
public:
    // `visible` hears the page hidden (false) and shown again (true).
    WebInput(const WebCanvas& canvas, std::function<void(bool visible)> visible);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

private:
    struct Listeners;
    const WebCanvas& canvas_;
    std::function<void(bool)> visible_;
    Vec2 canvasOffset_; // the canvas's top left on the page, in CSS pixels, at the last mouse press
    bool mouseDown_ = false;
};

} // namespace engine
