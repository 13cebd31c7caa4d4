#pragma once
// Turns SDL's events into what the engine understands: one touch stream in
// window coordinates (origin bottom left, in drawable pixels), the back key
// (Escape or the Android back key, key code 6), the app's lifecycle, and
// the full-screen key (F11 or Alt+Enter) for the host.
//
// The mouse (left button) and touchscreen fingers both feed the touch
// stream; mouse events SDL makes up from touches are dropped, so a finger
// is never seen twice.

#include <optional>
#include <variant>

#include <SDL_events.h>

#include "engine/math/Geometry.h"

namespace host {

struct TouchInput {
    enum class Phase { Began, Moved, Ended };
    Phase phase;
    int id; // 0 for the mouse, 1 and up for fingers
    engine::Vec2 at;
};

struct BackKeyInput {
    bool pressed; // false: released
};

enum class LifecycleInput { Background, Foreground, Quit };

// F11 or Alt+Enter pressed: full screen on or off.
struct FullscreenKeyInput {};

using HostInput = std::variant<TouchInput, BackKeyInput, LifecycleInput, FullscreenKeyInput>;

// `windowSize` is the window in SDL's coordinates (points), `drawableSize`
// in pixels; they differ on high-density screens. Events of no interest
// give nullopt.
std::optional<HostInput> translateEvent(const SDL_Event& event, engine::Size windowSize, engine::Size drawableSize);

// Hands an input to the engine: touches (taken from the window's pixels to
// the view's, Stage::viewRect) and keys to the input dispatcher (delivered
// at the next frame). Lifecycle and full-screen inputs are the host's to
// act on and are ignored here.
void queueInput(const HostInput& input);

} // namespace host
