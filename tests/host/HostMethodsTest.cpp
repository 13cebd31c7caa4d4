// The host methods every host offers: the names and signatures the game
// looks up, advertising that only logs, and the ready-video report.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "host/HostMethods.h"

namespace host::test {
namespace {

// Registers the host methods on the shared bridge with actions that merely note their names, then
// calls them through the bridge as the game does. What ran ends up in one list and what was logged
// in another, so a test can tell an action from a mere log line. The bridge and the log sink
// outlive a test, so SetUp fills them and TearDown empties them again. The last test goes the
// other way, from the host to a native function of the game.
struct Captured {
    engine::LogPriority priority;
    std::string message;
};

class HostMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setDebugLog(true); // advertising logs debug lines
        // The sink drops the middle argument and keeps the priority and the message, in the order
        // they arrive.
        engine::setLogSink([this](engine::LogPriority p, const std::string&, const std::string& m) {
            logged.push_back({p, m});
        });
        HostActions actions;
        actions.showMessage = [this] { ran.push_back("showMessage"); };
        actions.getSDPictures = [] { return std::string("/photos/a.png"); };
        actions.savePrintScreen = [this] { ran.push_back("savePrintScreen"); };
        actions.sharePrintScreen = [this] { ran.push_back("sharePrintScreen"); };
        actions.sendEmailPrintScreen = [this] { ran.push_back("sendEmailPrintScreen"); };
        // The actions are moved into the bridge's methods, so from here on the tests reach them
        // through the bridge.
        defineHostMethods(bridge, std::move(actions));
    }
    void TearDown() override {
        // The methods and the sink hold `this`, so both must go before the fixture does; a later
        // call would otherwise reach a destroyed object.
        bridge.reset();
        engine::setLogSink(nullptr);
        engine::setDebugLog(false);
    }

    // A reference to the one bridge of the process, not a bridge of the test's own.
    engine::HostBridge& bridge = engine::HostBridge::shared();
    std::vector<Captured> logged;
    std::vector<std::string> ran;
};

struct MethodCase {
    const char* classPath;
    const char* name;
    const char* signature;
};

void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }

// Adds a parameter to the existing fixture, so that each row of the table gets the same SetUp and
// TearDown as the plain tests.
class OfferedMethods : public HostMethodsTest, public ::testing::WithParamInterface<MethodCase> {};

// A lookup needs all three parts to match, so a method under the wrong class or with another
// signature would not be found.
TEST_P(OfferedMethods, AreFoundByClassNameAndSignature) {
    EXPECT_TRUE(bridge.hasStaticMethod(GetParam().classPath, GetParam().name, GetParam().signature));
}

using engine::kHostActivityClass;
using engine::kHostHelperClass;
using engine::kStringSignature;
using engine::kVoidSignature;

// All but showCBRewardJNI belong to the helper class, and getSDPictures is the one that returns a
// string.
INSTANTIATE_TEST_SUITE_P(
    Table, OfferedMethods,
    ::testing::Values(MethodCase{kHostHelperClass, "showAdmobJNI", kVoidSignature},
                      MethodCase{kHostHelperClass, "hideAdmobJNI", kVoidSignature},
                      MethodCase{kHostHelperClass, "showChartBoostJNI", kVoidSignature},
                      MethodCase{kHostHelperClass, "showAdmobInterstitialAdJNI", kVoidSignature},
                      MethodCase{kHostHelperClass, "showMessage", kVoidSignature},
                      MethodCase{kHostHelperClass, "savePrintScreen", kVoidSignature},
                      MethodCase{kHostHelperClass, "sharePrintScreen", kVoidSignature},
                      MethodCase{kHostHelperClass, "sendEmailPrintScreen", kVoidSignature},
                      MethodCase{kHostHelperClass, "getSDPictures", kStringSignature},
                      MethodCase{kHostActivityClass, "showCBRewardJNI", kVoidSignature}));

// One method from each class is called. Both calls succeed although no host action runs, and two
// calls leave exactly two log lines.
TEST_F(HostMethodsTest, AdvertisingOnlyLogsOneDebugLine) {
    EXPECT_TRUE(bridge.callStaticVoid(kHostHelperClass, "showAdmobJNI"));
    EXPECT_TRUE(bridge.callStaticVoid(kHostActivityClass, "showCBRewardJNI"));
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].priority, engine::LogPriority::Debug);
    EXPECT_NE(logged[0].message.find("showAdmobJNI"), std::string::npos);
    EXPECT_TRUE(ran.empty());
}

// The path comes back through the bridge unchanged. The void methods are checked by the order in
// which they ran, so one wired to another's action would show.
TEST_F(HostMethodsTest, TheOtherMethodsRunTheHostsActions) {
    EXPECT_EQ(bridge.callStaticString(kHostHelperClass, "getSDPictures"), "/photos/a.png");
    for (const char* name : {"showMessage", "savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"}) {
        bridge.callStaticVoid(kHostHelperClass, name);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"showMessage", "savePrintScreen", "sharePrintScreen",
                                             "sendEmailPrintScreen"}));
}

TEST_F(HostMethodsTest, AReadyVideoReachesTheGamesNative) {
    reportRewardReady(bridge, 1); // no native yet: skipped
    std::vector<std::pair<bool, int>> got;
    bridge.registerNative(kHostActivityClass, "cacheRewardDone",
                          std::function<void(bool, int)>([&](bool done, int count) { got.emplace_back(done, count); }));
    // Just this report arrives: the 1 sent before the registration was dropped, not kept for
    // later. The count is passed on with true in front.
    reportRewardReady(bridge, 3);
    EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{true, 3}}));
}

} // namespace
} // namespace host::test
