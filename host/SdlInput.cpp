/*
 * Translates SDL events into the host's own input values and passes touches and back keys on to
 * the engine's dispatcher. translateEvent sorts events by type; mouse and fingers both become
 * TouchInput, and events of no interest give nullopt. Positions come out in drawable pixels with
 * the origin at the bottom left, and queueInput turns them into view coordinates before queueing.
 * It does nothing with full-screen and lifecycle values, which are for the caller to act on.
 */
#include "host/SdlInput.h"

#include <SDL_touch.h>

#include "engine/core/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Listeners.h"

namespace host {

namespace {

// Scales window points to drawable pixels and turns y over, as SDL counts it downwards from the
// top. With a window of 800 x 600 and a drawable of 1600 x 1200, (100, 50) becomes (200, 1100). A
// window side of 0 gets a scale of 1 instead of a division by zero.
engine::Vec2 fromPoints(int x, int y, engine::Size window, engine::Size drawable) {
    const float sx = window.width > 0 ? drawable.width / window.width : 1;
    const float sy = window.height > 0 ? drawable.height / window.height : 1;
    return {static_cast<float>(x) * sx, drawable.height - static_cast<float>(y) * sy};
}

std::optional<HostInput> mouse(const SDL_Event& e, engine::Size window, engine::Size drawable) {
    using Phase = TouchInput::Phase;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can report a finger a second time as a mouse. Those events are dropped, or one touch
        // would arrive twice, once under id 0 and once under its finger's id.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return TouchInput{e.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended, 0,
                          fromPoints(e.button.x, e.button.y, window, drawable)};
    case SDL_MOUSEMOTION:
        // A mouse moving without the left button held is no touch, so it gives nothing.
        if (e.motion.which == SDL_TOUCH_MOUSEID || (e.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
        return TouchInput{Phase::Moved, 0, fromPoints(e.motion.x, e.motion.y, window, drawable)};
    default: return std::nullopt;
    }
}

std::optional<HostInput> finger(const SDL_Event& e, engine::Size drawable) {
    using Phase = TouchInput::Phase;
    const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began : e.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved;
    // Finger ids are any 64-bit number; keep them positive so 0 stays the mouse's.
    const int id = 1 + static_cast<int>(static_cast<std::uint64_t>(e.tfinger.fingerId) % 0x3fffffff);
    // SDL gives finger positions as fractions of the window, so the window's size is not needed:
    // (0.25, 0.25) on a drawable of 1600 x 1200 is (400, 900).
    return TouchInput{phase, id, {e.tfinger.x * drawable.width, (1 - e.tfinger.y) * drawable.height}};
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return key.keysym.sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

} // namespace

std::optional<HostInput> translateEvent(const SDL_Event& e, engine::Size window, engine::Size drawable) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return mouse(e, window, drawable);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return finger(e, drawable);
    case SDL_KEYDOWN:
        // A key held down keeps sending key-down events; only the first counts, so one press gives
        // one input.
        if (e.key.repeat != 0) return std::nullopt;
        if (isFullscreenKey(e.key)) return FullscreenKeyInput{};
        if (!isBackKey(e.key)) return std::nullopt;
        return BackKeyInput{true};
    case SDL_KEYUP:
        if (!isBackKey(e.key)) return std::nullopt;
        return BackKeyInput{false};
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) return LifecycleInput::Background;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) return LifecycleInput::Foreground;
        // Closing the game's window ends the game: SDL says so only when it
        // was the last window, and the engine keeps a hidden one to send
        // pictures to the GPU from.
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return LifecycleInput::Quit;
        return std::nullopt;
    case SDL_APP_WILLENTERBACKGROUND: return LifecycleInput::Background;
    case SDL_APP_DIDENTERFOREGROUND: return LifecycleInput::Foreground;
    case SDL_QUIT: return LifecycleInput::Quit;
    default: return std::nullopt;
    }
}

void queueInput(const HostInput& input) {
    auto& dispatcher = engine::InputDispatcher::shared();
    if (const auto* touch = std::get_if<TouchInput>(&input)) {
        const engine::Vec2 at = engine::Stage::shared().surfaceToView(touch->at);
        switch (touch->phase) {
        case TouchInput::Phase::Began: dispatcher.queueTouchBegan(touch->id, at); break;
        case TouchInput::Phase::Moved: dispatcher.queueTouchMoved(touch->id, at); break;
        case TouchInput::Phase::Ended: dispatcher.queueTouchEnded(touch->id, at); break;
        }
    } else if (const auto* key = std::get_if<BackKeyInput>(&input)) {
        if (key->pressed) {
            dispatcher.queueKeyPressed(engine::keys::kBack);
        } else {
            dispatcher.queueKeyReleased(engine::keys::kBack);
        }
    }
}

} // namespace host
