// The advertising bridge and the host's reward notification.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "toolkit/ADManager.h"

using engine::HostBridge;

namespace {

// Gathers the text of debug messages in lines_ and resets the reward state and the bridge, which
// are shared by the whole process, around each test.
class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        HostBridge::shared().reset();
        ADManager::_isRewardCacheDone = false;
        ADManager::rewardCount = 0;
        engine::setDebugLog(true); // the bridge's messages are debug lines
        engine::setLogSink([this](engine::LogPriority p, const std::string&, const std::string& m) {
            if (p == engine::LogPriority::Debug) lines_.push_back(m);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        engine::setLogSink({});
        engine::setDebugLog(false);
        // A test's handler may hold a reference to one of its locals, which is already gone by
        // now.
        ADManager::rewardReadyHandler = nullptr;
        HostBridge::shared().reset();
    }
    std::vector<std::string> lines_;
};

TEST_F(Ads, EachOperationCallsItsHostMethodAndMissingOnesAreSkipped) {
    for (const char* m : {"showAdmobJNI", "hideAdmobJNI", "showChartBoostJNI", "showAdmobInterstitialAdJNI", "showMessage"}) {
        HostBridge::shared().defineVoidMethod(engine::kHostHelperClass, m, [] {});
    }
    ADManager::showBanner();
    ADManager::hideBanner();
    ADManager::showCBInterstial();
    ADManager::showAmobInterstial();
    ADManager::showAlert();
    ADManager::showRewardInterstial(); // not offered on the activity class: nothing happens
    // Taking the calls also empties the record, which is why the second check below expects one
    // name and not six.
    EXPECT_EQ(HostBridge::shared().takeCalls(),
              (std::vector<std::string>{"showAdmobJNI", "hideAdmobJNI", "showChartBoostJNI", "showAdmobInterstitialAdJNI",
                                        "showMessage"}));
    // The reward call is looked up on the activity class, unlike the five above on the helper
    // class.
    HostBridge::shared().defineVoidMethod(engine::kHostActivityClass, "showCBRewardJNI", [] {});
    ADManager::showRewardInterstial();
    EXPECT_EQ(HostBridge::shared().takeCalls(), (std::vector<std::string>{"showCBRewardJNI"}));
}

TEST_F(Ads, TheHostsNotificationSetsTheFlagKeepsTheCountAndAsksForBadges) {
    int refreshes = 0;
    ADManager::rewardReadyHandler = [&] { ++refreshes; };
    // Registering comes first, so that callNative finds cacheRewardDone and returns true.
    ADManager::registerNatives();
    EXPECT_TRUE(HostBridge::shared().callNative(engine::kHostActivityClass, "cacheRewardDone", true, 3));
    EXPECT_TRUE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 3);
    EXPECT_EQ(refreshes, 1);
    // The count is replaced, not added up: 3 becomes 1, not 4. With false the handler is not run,
    // so refreshes stays at 1.
    HostBridge::shared().callNative(engine::kHostActivityClass, "cacheRewardDone", false, 1);
    EXPECT_FALSE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 1);
    EXPECT_EQ(refreshes, 1);
    // Only the true message carries the count.
    EXPECT_EQ(lines_, (std::vector<std::string>{"_isRewardCacheDone = true :3", "_isRewardCacheDone = false"}));
}

} // namespace
