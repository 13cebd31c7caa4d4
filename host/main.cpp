// witchparty: the desktop host. Opens a window (or, with --headless, runs a
// script offscreen) and runs the application the start-up hook makes.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "host/AssetSearch.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/HostSetup.h"
#include "host/MallocPolicy.h"
#include "host/WindowHost.h"

int main(int argc, char** argv) {
    host::setMallocPolicy();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = host::parseHostOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) return host::cannotStart(*error);
    auto options = std::get<host::HostOptions>(parsed);
    if (options.help) {
        std::fputs(host::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("witchparty %s\n", host::versionText());
        return 0;
    }
    engine::setDebugLog(options.verbose);
    if (const auto problem = host::chooseAssetFolder(options, host::programFolder())) {
        return host::cannotStart(*problem);
    }
    return options.headless ? host::runHeadless(options) : host::runWindow(options);
}
