// SDL events become one touch stream in window pixels with the origin at
// the bottom left, the back key, and the app's lifecycle.

#include <gtest/gtest.h>

#include <SDL_touch.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/input/InputDispatcher.h"
#include "host/SdlInput.h"

namespace host::test {
namespace {

using Phase = TouchInput::Phase;

// A 512 x 384 point window drawn at 1024 x 768 pixels (a high-density screen).
constexpr engine::Size kPoints{512, 384};
// Twice kPoints on both axes, so a mouse position in points is doubled on its way to pixels.
// Turning y over to count from the bottom uses the pixel height, 768.
constexpr engine::Size kPixels{1024, 768};

// `which` names the mouse the event came from. SDL puts SDL_TOUCH_MOUSEID there when it makes a
// mouse event up from a finger, and the default 0 stands for an ordinary mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// `state` is the mask of buttons held during the motion, so 0 is a mouse that only hovers.
SDL_Event mouseMotion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in points
// as for the mouse.
SDL_Event fingerEvent(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// `repeat` is non-zero for the key-down events SDL sends again while a key stays held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(SdlInput, TheMouseTouchesInPixelsFromTheBottomLeft) {
    const auto down = translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 0), kPoints, kPixels);
    // The check for a value comes first, because the lines below dereference the optional.
    ASSERT_TRUE(down && std::holds_alternative<TouchInput>(*down));
    const auto& t = std::get<TouchInput>(*down);
    EXPECT_EQ(t.phase, Phase::Began);
    EXPECT_EQ(t.id, 0);
    // x is 10 * 2 = 20. The top edge, y = 0 in SDL, becomes 768 - 0 * 2 = 768.
    EXPECT_EQ(t.at, (engine::Vec2{20, 768}));

    const auto moved = translateEvent(mouseMotion(256, 384, SDL_BUTTON_LMASK), kPoints, kPixels);
    ASSERT_TRUE(moved);
    // The bottom edge in points, 384, lands on 768 - 384 * 2 = 0, and x is 256 * 2 = 512.
    EXPECT_EQ(std::get<TouchInput>(*moved).at, (engine::Vec2{512, 0}));
    EXPECT_EQ(std::get<TouchInput>(*moved).phase, Phase::Moved);
    const auto up = translateEvent(mouseButton(SDL_MOUSEBUTTONUP, 1, 1), kPoints, kPixels);
    EXPECT_EQ(std::get<TouchInput>(*up).phase, Phase::Ended);
}

TEST(SdlInput, FingersTouchInPixelsFromTheBottomLeftWithAnIdOfTheirOwn) {
    const auto down = translateEvent(fingerEvent(SDL_FINGERDOWN, 0.25f, 0.25f), kPoints, kPixels);
    ASSERT_TRUE(down);
    const auto& t = std::get<TouchInput>(*down);
    EXPECT_EQ(t.phase, Phase::Began);
    // The mouse's touch has id 0, so a finger's id has to be above it for the two to stay apart in
    // one stream.
    EXPECT_GT(t.id, 0);
    // 0.25 * 1024 = 256 across. A quarter down from the top is 768 - 0.25 * 768 = 576 up from the
    // bottom.
    EXPECT_EQ(t.at, (engine::Vec2{256, 576}));
    EXPECT_EQ(std::get<TouchInput>(*translateEvent(fingerEvent(SDL_FINGERMOTION, 0, 0), kPoints, kPixels)).phase,
              Phase::Moved);
    EXPECT_EQ(std::get<TouchInput>(*translateEvent(fingerEvent(SDL_FINGERUP, 0, 0), kPoints, kPixels)).phase,
              Phase::Ended);
}

struct IgnoredCase {
    const char* name;
    SDL_Event event;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in place of the raw
// bytes of the event.
void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.name; }

class IgnoredEvents : public ::testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredEvents, GiveNothing) { EXPECT_FALSE(translateEvent(GetParam().event, kPoints, kPixels).has_value()); }

// Most rows are one detail away from an event the other tests expect to be translated: another
// button, no button held, a repeat, no Alt. A key that repeats while held must not count as
// pressed again, or holding F11 would keep toggling full screen.
INSTANTIATE_TEST_SUITE_P(
    Table, IgnoredEvents,
    ::testing::Values(IgnoredCase{"mouseMadeUpFromATouch", mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)},
                      IgnoredCase{"rightButton", mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)},
                      IgnoredCase{"hoveringMouse", mouseMotion(5, 5, 0)},
                      IgnoredCase{"otherKey", key(SDL_KEYUP, SDLK_SPACE)},
                      IgnoredCase{"heldBackKeyRepeating", key(SDL_KEYDOWN, SDLK_ESCAPE, 1)},
                      IgnoredCase{"enterWithoutAlt", key(SDL_KEYDOWN, SDLK_RETURN)},
                      IgnoredCase{"heldF11Repeating", key(SDL_KEYDOWN, SDLK_F11, 1)},
                      IgnoredCase{"f11Released", key(SDL_KEYUP, SDLK_F11)},
                      IgnoredCase{"windowMoved", windowEvent(SDL_WINDOWEVENT_MOVED)}));

TEST(SdlInput, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (const SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        const auto down = translateEvent(key(SDL_KEYDOWN, sym), kPoints, kPixels);
        const auto up = translateEvent(key(SDL_KEYUP, sym), kPoints, kPixels);
        ASSERT_TRUE(down && up);
        EXPECT_TRUE(std::get<BackKeyInput>(*down).pressed);
        EXPECT_FALSE(std::get<BackKeyInput>(*up).pressed);
    }
}

TEST(SdlInput, F11AndAltEnterToggleFullScreen) {
    // The Alt key on either side counts, and so does the Enter key of the number pad.
    for (const SDL_Event& e : {key(SDL_KEYDOWN, SDLK_F11), key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_LALT),
                               key(SDL_KEYDOWN, SDLK_KP_ENTER, 0, KMOD_RALT)}) {
        const auto input = translateEvent(e, kPoints, kPixels);
        ASSERT_TRUE(input);
        EXPECT_TRUE(std::holds_alternative<FullscreenKeyInput>(*input));
    }
}

TEST(SdlInput, TouchesReachTheGameInTheViewsPixels) {
    // A 1366 x 700 window shows a 1244 x 700 view from x 61.
    engine::HeadlessApp app({1366, 700});
    // The view may be shaped from 4:3 to 16:9. The window is wider than that, 1366 / 700 = 1.95,
    // so the view is 700 * 16 / 9 = 1244 wide and (1366 - 1244) / 2 = 61 is left on each side.
    engine::Stage::shared().setViewShapes({4.0f / 3.0f, 16.0f / 9.0f});
    engine::Scene* scene = engine::Scene::create();
    engine::Stage::shared().runScene(scene);
    app.step();
    // A value the touch cannot give, so the test also fails if the listener is never called.
    engine::Vec2 seen{-1, -1};
    auto* l = engine::TouchListener::create();
    l->onBegan = [&seen](engine::Touch* t) {
        seen = t->location();
        return true;
    };
    engine::InputDispatcher::shared().addListener(l, scene);
    // The touch is given in window pixels and reaches the listener during the next step. The left
    // margin comes off x, 71 - 61 = 10, while y stays 5 because the view fills the window's
    // height.
    queueInput(TouchInput{TouchInput::Phase::Began, 0, {71, 5}});
    app.step();
    EXPECT_EQ(seen, (engine::Vec2{10, 5}));
}

TEST(SdlInput, MinimiseAndRestoreAreBackgroundAndForegroundAndClosingTheWindowQuits) {
    EXPECT_EQ(std::get<LifecycleInput>(*translateEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED), kPoints, kPixels)),
              LifecycleInput::Background);
    EXPECT_EQ(std::get<LifecycleInput>(*translateEvent(windowEvent(SDL_WINDOWEVENT_RESTORED), kPoints, kPixels)),
              LifecycleInput::Foreground);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(std::get<LifecycleInput>(*translateEvent(quit, kPoints, kPixels)), LifecycleInput::Quit);
    // SDL quits by itself only when the last window closes; the engine keeps a hidden one.
    EXPECT_EQ(std::get<LifecycleInput>(*translateEvent(windowEvent(SDL_WINDOWEVENT_CLOSE), kPoints, kPixels)),
              LifecycleInput::Quit);
}

} // namespace
} // namespace host::test
