#pragma once
// The advertising bridge: each operation calls one argument-less static
// method of the host by name (nothing happens when the host lacks it), and
// the host tells the game through the native `cacheRewardDone` whether a
// rewarded video is ready. The back key also goes through here.

#include <functional>

#include "toolkit/Progress.h"

class ADManager : public progress::ADManager {
public:
    static void showBanner();          // "showAdmobJNI"
    static void hideBanner();          // "hideAdmobJNI"
    static void showCBInterstial();    // "showChartBoostJNI"
    static void showAmobInterstial();  // "showAdmobInterstitialAdJNI"
    static void showAlert();           // "showMessage": the host's own quit message
    static void showRewardInterstial(); // "showCBRewardJNI", on the host activity class

    static bool getCacheRewardState() { return _isRewardCacheDone; }

    // The host's notification: count is always kept; done sets or clears the
    // ready flag, logs it, and on true asks the party room to add its badges.
    static void cacheRewardDone(bool done, int count);
    // Offers `cacheRewardDone` to the host as a native of the activity class.
    static void registerNatives();

    // Called when a rewarded video becomes ready; the party room installs it
    // while it is live (empty otherwise).
    static std::function<void()> rewardReadyHandler;
};
