#include "engine/platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "engine/input/InputDispatcher.h"
#include "engine/input/Listeners.h"

// The browser's half (web_input.js): calls `pressed` when the back button
// takes the player off the history page the game holds.
extern "C" void wp_web_listen_for_back(void (*pressed)());

namespace engine {

namespace {

WebInput* listening = nullptr; // the one listener set, or null
constexpr int kMouse = 0;       // the mouse's touch id; fingers count from 1
constexpr unsigned long kEscapeKeyCode = 27;

bool isEscape(const EmscriptenKeyboardEvent* key) {
    return std::strcmp(key->key, "Escape") == 0 || key->keyCode == kEscapeKeyCode;
}

} // namespace

struct WebInput::Listeners {
    static WebInput& of(void* self) { return *static_cast<WebInput*>(self); }

    static EM_BOOL touch(int type, const EmscriptenTouchEvent* event, void* self) {
        auto& dispatcher = InputDispatcher::shared();
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& point = event->touches[i];
            if (!point.isChanged) continue;
            const int id = 1 + static_cast<int>(point.identifier & 0x3fffffff);
            const Vec2 at = of(self).canvas_.toView(point.targetX, point.targetY);
            switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: dispatcher.queueTouchBegan(id, at); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: dispatcher.queueTouchMoved(id, at); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: dispatcher.queueTouchEnded(id, at); break;
            default: dispatcher.queueTouchCancelled(id, at); break;
            }
        }
        return EM_TRUE; // no mouse events made up from the touch, no scrolling or zooming
    }

    static EM_BOOL mouseDown(int, const EmscriptenMouseEvent* event, void* self) {
        if (event->button != 0) return EM_FALSE;
        WebInput& input = of(self);
        input.canvasOffset_ = {static_cast<float>(event->clientX - event->targetX),
                               static_cast<float>(event->clientY - event->targetY)};
        input.mouseDown_ = true;
        InputDispatcher::shared().queueTouchBegan(kMouse, input.canvas_.toView(event->targetX, event->targetY));
        return EM_TRUE;
    }

    // Moves and the release are heard on the whole window, so a drag goes on
    // outside the canvas; they are placed by the canvas's offset at the press.
    static EM_BOOL mouseFollowUp(int type, const EmscriptenMouseEvent* event, void* self) {
        WebInput& input = of(self);
        if (!input.mouseDown_) return EM_FALSE;
        const bool released = type == EMSCRIPTEN_EVENT_MOUSEUP;
        if (released && event->button != 0) return EM_FALSE;
        const Vec2 at = input.canvas_.toView(event->clientX - input.canvasOffset_.x,
                                               event->clientY - input.canvasOffset_.y);
        if (released) {
            input.mouseDown_ = false;
            InputDispatcher::shared().queueTouchEnded(kMouse, at);
        } else {
            InputDispatcher::shared().queueTouchMoved(kMouse, at);
        }
        return EM_FALSE;
    }

    static EM_BOOL key(int type, const EmscriptenKeyboardEvent* event, void*) {
        if (!isEscape(event)) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
            if (!event->repeat) InputDispatcher::shared().queueKeyPressed(keys::kBack);
        } else {
            InputDispatcher::shared().queueKeyReleased(keys::kBack);
        }
        return EM_TRUE;
    }

    static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        if (of(self).visible_) of(self).visible_(!event->hidden);
        return EM_FALSE;
    }

    static void backPressed() {
        if (!listening) return;
        InputDispatcher::shared().queueKeyPressed(keys::kBack);
        InputDispatcher::shared().queueKeyReleased(keys::kBack);
    }

    // Sets every listener to `self` with its function, or clears them all (null).
    static void install(WebInput* self) {
        const char* canvas = WebCanvas::kSelector;
        const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
        const bool on = self != nullptr;
        emscripten_set_touchstart_callback(canvas, self, EM_FALSE, on ? touch : nullptr);
        emscripten_set_touchmove_callback(canvas, self, EM_FALSE, on ? touch : nullptr);
        emscripten_set_touchend_callback(canvas, self, EM_FALSE, on ? touch : nullptr);
        emscripten_set_touchcancel_callback(canvas, self, EM_FALSE, on ? touch : nullptr);
        emscripten_set_mousedown_callback(canvas, self, EM_FALSE, on ? mouseDown : nullptr);
        emscripten_set_mousemove_callback(window, self, EM_FALSE, on ? mouseFollowUp : nullptr);
        emscripten_set_mouseup_callback(window, self, EM_FALSE, on ? mouseFollowUp : nullptr);
        emscripten_set_keydown_callback(window, self, EM_FALSE, on ? key : nullptr);
        emscripten_set_keyup_callback(window, self, EM_FALSE, on ? key : nullptr);
        emscripten_set_visibilitychange_callback(self, EM_FALSE, on ? visibility : nullptr);
        listening = self;
    }
};

WebInput::WebInput(const WebCanvas& canvas, std::function<void(bool visible)> visible)
    : canvas_(canvas), visible_(std::move(visible)) {
    // The history listener stays with the page; it does nothing while no
    // listener set exists.
    static const bool backListened = (wp_web_listen_for_back(Listeners::backPressed), true);
    (void)backListened;
    Listeners::install(this);
}

WebInput::~WebInput() { Listeners::install(nullptr); }

} // namespace engine
