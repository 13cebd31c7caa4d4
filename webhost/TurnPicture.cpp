/*
 * Merges page visibility and device orientation into one pause state for the game and its sound.
 */
#include "webhost/TurnPicture.h"

#include "webhost/WebPage.h"

namespace host::web {

void GamePause::update(bool hidden, bool portrait) {
    const bool wasPaused = hidden_ || portrait_;
    if (portrait != portrait_) showTurnPicture(portrait);
    hidden_ = hidden;
    portrait_ = portrait;
    const bool paused = hidden_ || portrait_;
    // Hiding an upright page leaves it paused, so the app isn't told twice.
    if (paused == wasPaused) return;
    if (audio_) audio_->setPageHidden(paused);
    if (paused) {
        app_.enteredBackground();
    } else {
        app_.entersForeground();
    }
}

} // namespace host::web
