// The host bridge: methods found by class, name and signature, missing ones
// skipped, natives called by the host with their own argument types.

#include <gtest/gtest.h>

#include "engine/bridge/HostBridge.h"

namespace engine::test {
namespace {

// The tests share one process-wide bridge, so methods, natives and recorded calls would carry over
// from one test to the next. The reset after each test prevents that: the first test counts on
// getSDPictures being absent, while the second one defines it.
class HostBridgeTest : public ::testing::Test {
protected:
    // When this runs the test body has returned, and the locals its lambdas captured by reference
    // are gone. The bridge must not run those callbacks from here on.
    void TearDown() override { bridge.reset(); }
    HostBridge& bridge = HostBridge::shared();
};

TEST_F(HostBridgeTest, AnUnknownMethodIsSkippedAndNotRecorded) {
    int ran = 0;
    bridge.defineVoidMethod(kHostHelperClass, "showAdmobJNI", [&] { ++ran; });

    EXPECT_FALSE(bridge.callStaticVoid(kHostHelperClass, "hideAdmobJNI"));
    EXPECT_FALSE(bridge.callStaticVoid(kHostActivityClass, "showAdmobJNI")); // other class
    EXPECT_FALSE(bridge.callStaticString(kHostHelperClass, "showAdmobJNI")); // other signature
    EXPECT_FALSE(bridge.callStaticString(kHostHelperClass, "getSDPictures"));
    // The four near misses above each differ in method name, class or return type, and none of
    // them may fall back to the one method that exists.
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(bridge.takeCalls().empty());
}

TEST_F(HostBridgeTest, FoundMethodsRunAndAreRecordedByNameInOrder) {
    int ran = 0;
    bridge.defineVoidMethod(kHostHelperClass, "savePrintScreen", [&] { ++ran; });
    bridge.defineStringMethod(kHostHelperClass, "getSDPictures", [] { return std::string("/photos/1.png"); });

    // Looking a method up is not a call: the record checked below holds two names although two
    // lookups came first.
    EXPECT_TRUE(bridge.hasStaticMethod(kHostHelperClass, "getSDPictures", kStringSignature));
    EXPECT_FALSE(bridge.hasStaticMethod(kHostHelperClass, "getSDPictures", kVoidSignature));
    EXPECT_EQ(bridge.callStaticString(kHostHelperClass, "getSDPictures"), "/photos/1.png");
    EXPECT_TRUE(bridge.callStaticVoid(kHostHelperClass, "savePrintScreen"));
    EXPECT_EQ(ran, 1);
    // The record follows the calls, not the definitions: savePrintScreen was defined first but
    // called second.
    EXPECT_EQ(bridge.takeCalls(), (std::vector<std::string>{"getSDPictures", "savePrintScreen"}));
    EXPECT_TRUE(bridge.takeCalls().empty());
}

TEST_F(HostBridgeTest, AMethodMayRedefineItselfWhileItRuns) {
    std::vector<int> seen;
    // The second definition replaces the callable that is still executing, so the bridge has to
    // keep the running one alive until it returns. The first call logs 1 and installs the
    // replacement, and the second call logs 2.
    bridge.defineVoidMethod(kHostHelperClass, "showMessage", [&] {
        seen.push_back(1);
        bridge.defineVoidMethod(kHostHelperClass, "showMessage", [&] { seen.push_back(2); });
    });
    bridge.callStaticVoid(kHostHelperClass, "showMessage");
    bridge.callStaticVoid(kHostHelperClass, "showMessage");
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(HostBridgeTest, TheHostCallsARegisteredNativeWithItsArguments) {
    std::vector<std::pair<bool, int>> got;
    // The spelled-out function type fixes the arguments as bool, then int. Calls are matched
    // against it without conversion, so the int 1 further down does not pass for true.
    bridge.registerNative(kHostActivityClass, "cacheRewardDone",
                          std::function<void(bool, int)>([&](bool done, int count) { got.emplace_back(done, count); }));

    EXPECT_TRUE(bridge.callNative(kHostActivityClass, "cacheRewardDone", true, 2));
    EXPECT_TRUE(bridge.callNative(kHostActivityClass, "cacheRewardDone", false, 0));
    EXPECT_FALSE(bridge.callNative(kHostActivityClass, "cacheRewardDone", 1, 2)); // wrong types: refused
    EXPECT_FALSE(bridge.callNative(kHostHelperClass, "cacheRewardDone", true, 2)); // not on that class
    EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{true, 2}, {false, 0}}));
}

} // namespace
} // namespace engine::test
