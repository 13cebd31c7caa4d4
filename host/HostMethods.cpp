/*
 * Registers the methods the game calls on its host, and sends one call the other way. The
 * advertising names get a stub that only logs; the others run the functions the caller supplies in
 * HostActions.
 */
#include "host/HostMethods.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

namespace host {

namespace {

void defineAdvertising(engine::HostBridge& bridge, const char* classPath, const char* name) {
    // The lambda keeps the bare pointer, not a copy of the text, so `name` must live as long as
    // the method; the string literals passed below do.
    bridge.defineVoidMethod(classPath, name, [name] {
        engine::log(engine::LogPriority::Debug, "host", "%s: no advertising on this host", name);
    });
}

} // namespace

void defineHostMethods(engine::HostBridge& bridge, HostActions actions) {
    using engine::kHostHelperClass;
    for (const char* name : {"showAdmobJNI", "hideAdmobJNI", "showChartBoostJNI", "showAdmobInterstitialAdJNI"}) {
        defineAdvertising(bridge, kHostHelperClass, name);
    }
    defineAdvertising(bridge, engine::kHostActivityClass, "showCBRewardJNI");

    bridge.defineVoidMethod(kHostHelperClass, "showMessage", std::move(actions.showMessage));
    bridge.defineStringMethod(kHostHelperClass, "getSDPictures", std::move(actions.getSDPictures));
    bridge.defineVoidMethod(kHostHelperClass, "savePrintScreen", std::move(actions.savePrintScreen));
    bridge.defineVoidMethod(kHostHelperClass, "sharePrintScreen", std::move(actions.sharePrintScreen));
    bridge.defineVoidMethod(kHostHelperClass, "sendEmailPrintScreen", std::move(actions.sendEmailPrintScreen));
}

void reportRewardReady(engine::HostBridge& bridge, int count) {
    // A false result is logged at debug level and the report is dropped, not kept for a later try.
    if (!bridge.callNative(engine::kHostActivityClass, "cacheRewardDone", true, count)) {
        engine::log(engine::LogPriority::Debug, "host", "cacheRewardDone: the game offers no such native yet");
    }
}

} // namespace host
