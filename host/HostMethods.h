#pragma once
// The host methods the game calls through the bridge, offered by the
// desktop host (real dialogs and desktop programs) or the headless one
// (recorded by the bridge, answered without showing or opening anything).

#include <functional>
#include <string>

namespace engine {
class HostBridge;
}

namespace host {

// What the host does for each of the game's non-advertising host methods.
struct HostActions {
    std::function<void()> showMessage;         // the back key: ask whether to quit
    std::function<std::string()> getSDPictures; // a new file path for the next photo
    std::function<void()> savePrintScreen;      // the photo was written: tell the player
    std::function<void()> sharePrintScreen;
    std::function<void()> sendEmailPrintScreen;
};

// Offers these actions on the bridge, and the advertising methods, which
// log one line at debug priority and show nothing (no advertising here).
void defineHostMethods(engine::HostBridge& bridge, HostActions actions);

// Tells the game a rewarded video is ready, as a phone's host would once
// one has loaded (the game's native cacheRewardDone(true, count)).
void reportRewardReady(engine::HostBridge& bridge, int count);

} // namespace host
