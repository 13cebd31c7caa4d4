#include "host/HeadlessHost.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/headless/HeadlessApp.h"
#include "host/HostMethods.h"
#include "host/HostSetup.h"
#include "host/PhotoFolder.h"
#include "host/ScriptRunner.h"
#include "host/StartupHook.h"

namespace host {

namespace {

std::filesystem::path photoFolder(const HostOptions& options) {
    if (!options.pictures.empty()) return options.pictures;
    std::string pattern = (std::filesystem::temp_directory_path() / "witchparty-pictures-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "witchparty-pictures";
    return pattern;
}

// Recorded by the bridge, answered without showing or opening anything.
HostActions headlessHostActions(PhotoFolder& photos) {
    HostActions actions;
    actions.showMessage = [] {};
    actions.getSDPictures = [&photos] { return photos.nextPath(); };
    actions.savePrintScreen = [] {};
    actions.sharePrintScreen = [] {};
    actions.sendEmailPrintScreen = [] {};
    return actions;
}

} // namespace

int runHeadless(const HostOptions& options) {
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "witchparty: cannot read the script \"" << options.script << "\"\n";
            return 2;
        }
    }
    std::istream& script = options.script == "-" ? std::cin : file;

    auto app = createApplication();
    auto window = openWindow(options, *app, true);
    const engine::Size size = window ? window->drawableSize()
                                     : engine::Size{float(options.windowWidth), float(options.windowHeight)};

    auto recorder = std::make_unique<engine::NullAudio>();
    engine::NullAudio& audio = *recorder;
    engine::AudioEngine::install(std::move(recorder));
    PhotoFolder photos(photoFolder(options));
    engine::log(engine::LogPriority::Info, "host", "photos go to \"%s\"", photos.folder().c_str());
    auto& bridge = engine::HostBridge::shared();
    defineHostMethods(bridge, headlessHostActions(photos));

    int result = 0;
    {
        engine::HeadlessApp headless(size, app.get());
        reportRewardIfAsked(options);
        ScriptRunner runner(headless, audio, bridge, nullptr);
        result = runner.run(script, std::cout);
    }
    bridge.reset();
    engine::AudioEngine::install(nullptr);
    return result;
}

} // namespace host
