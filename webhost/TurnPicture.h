#pragma once
// A page taller than wide (a phone or tablet held upright) shows a picture
// asking to turn the device, over the game, and the game waits paused
// behind it until the device is turned; the page hidden pauses it too.
// The picture is the asset pipeline's (assets/web/), beside the page.

#include "engine/core/Application.h"
#include "engine/platform/web/WebAudio.h"

namespace host::web {

class GamePause {
public:
    // `audio` may be null (no sound).
    GamePause(engine::Application& app, engine::WebAudio* audio) : app_(app), audio_(audio) {}

    void pageShown(bool shown) { update(!shown, portrait_); }
    void turned(bool portrait) { update(hidden_, portrait); }

private:
    void update(bool hidden, bool portrait);

    engine::Application& app_;
    engine::WebAudio* audio_;
    bool hidden_ = false;
    bool portrait_ = false;
};

} // namespace host::web
