/*
 * Sends advertising requests to the host by method name and keeps what the host reports back about
 * rewarded videos. The host can only report once registerNatives has run; cacheRewardDone then
 * stores the count and the ready flag for later readers.
 */
#include "toolkit/ADManager.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

std::function<void()> ADManager::rewardReadyHandler;

namespace {
void callHelper(const char* method) { engine::HostBridge::shared().callStaticVoid(engine::kHostHelperClass, method); }
} // namespace

void ADManager::showBanner() { callHelper("showAdmobJNI"); }
void ADManager::hideBanner() { callHelper("hideAdmobJNI"); }
void ADManager::showCBInterstial() { callHelper("showChartBoostJNI"); }
void ADManager::showAmobInterstial() { callHelper("showAdmobInterstitialAdJNI"); }
void ADManager::showAlert() { callHelper("showMessage"); }

void ADManager::showRewardInterstial() {
    engine::HostBridge::shared().callStaticVoid(engine::kHostActivityClass, "showCBRewardJNI");
}

void ADManager::cacheRewardDone(bool done, int count) {
    // The count is stored before the branch, so it is up to date when the handler runs.
    rewardCount = count;
    if (done) {
        engine::log(engine::LogPriority::Debug, "ADManager", "_isRewardCacheDone = true :%d", count);
        _isRewardCacheDone = true;
        // The flag is already set here, so a handler that asks getCacheRewardState gets true.
        if (rewardReadyHandler) rewardReadyHandler();
    } else {
        engine::log(engine::LogPriority::Debug, "ADManager", "_isRewardCacheDone = false");
        _isRewardCacheDone = false;
    }
}

void ADManager::registerNatives() {
    engine::HostBridge::shared().registerNative<bool, int>(engine::kHostActivityClass, "cacheRewardDone",
                                                             std::function<void(bool, int)>(cacheRewardDone));
}
