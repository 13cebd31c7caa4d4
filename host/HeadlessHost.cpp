#include "host/HeadlessHost.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/armature/ArmatureDump.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "host/HostMethods.h"
#include "host/HostSetup.h"
#include "host/PhotoFolder.h"
#include "host/ScriptRunner.h"
#include "host/ScriptedGate.h"
#include "host/StartupHook.h"

namespace host {

namespace {

std::filesystem::path photoFolder(const HostOptions& options) {
    if (!options.pictures.empty()) return options.pictures;
    std::string pattern = (std::filesystem::temp_directory_path() / "witchparty-pictures-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "witchparty-pictures";
    return pattern;
}

// Recorded by the bridge, answered without showing or opening anything;
// the mail step waits at the scripted grown-up gate. A photo that could not
// be saved is told as the desktop tells it (a log line and the recorded call
// "photoNotSaved") and nothing is asked or opened for it.
HostActions headlessHostActions(PhotoFolder& photos, ScriptedGate& gate, engine::HostBridge& bridge) {
    const auto notSaved = [&photos, &bridge] {
        if (photos.lastWritten()) return false;
        engine::log(engine::LogPriority::Warning, "host", "%s", kPhotoNotSaved);
        bridge.recordCall("photoNotSaved");
        return true;
    };
    HostActions actions;
    actions.showMessage = [] {};
    actions.getSDPictures = [&photos] { return photos.nextPath(); };
    actions.savePrintScreen = [notSaved] { notSaved(); };
    actions.sharePrintScreen = [notSaved] { notSaved(); };
    actions.sendEmailPrintScreen = [notSaved, &gate] {
        if (!notSaved()) gate.ask();
    };
    return actions;
}

// A picture of the running scene as it is now, without running a frame.
std::optional<std::string> takeShot(engine::HeadlessApp& app, const std::string& file) {
    const engine::Size size = app.stage().windowSize();
    engine::Ptr<engine::RenderTexture> picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    picture->begin();
    picture->drawTree(app.scene());
    picture->end();
    if (!picture->writePng(file)) return "cannot write \"" + file + "\"";
    return std::nullopt;
}

// The recording backend; with --audio dummy it drives the real mixer too.
std::unique_ptr<engine::NullAudio> headlessAudio(const HostOptions& options, std::string& problem) {
    if (options.audio == HeadlessAudio::Recorded) return std::make_unique<engine::NullAudio>();
    auto mixer = engine::SdlMixerAudio::open(engine::assetRoot(), "dummy");
    if (!mixer) {
        problem = "--audio dummy: the mixer cannot start on SDL's dummy audio driver (see above)";
        return nullptr;
    }
    return std::make_unique<engine::NullAudio>(std::move(mixer));
}

// The script's stream: standard input, or the file it names.
std::optional<std::string> openScript(const HostOptions& options, std::ifstream& file) {
    if (options.script == "-") return std::nullopt;
    std::error_code error;
    if (std::filesystem::is_directory(options.script, error)) return "the script \"" + options.script + "\" is a folder";
    file.open(options.script);
    if (!file) return "cannot read the script \"" + options.script + "\"";
    return std::nullopt;
}

} // namespace

int runHeadless(const HostOptions& options) {
    std::ifstream scriptFile;
    if (const auto problem = openScript(options, scriptFile)) return cannotStart(*problem);
    std::istream& script = options.script == "-" ? std::cin : scriptFile;
    if (!options.pictures.empty()) {
        if (const auto problem = makeWritableFolder(options.pictures)) return cannotStart(*problem);
    }

    engine::addArmatureDumpFields();
    auto app = createApplication();
    if (const auto damaged = unplayable(options, *app)) return cannotStart(*damaged);
    std::string problem;
    // Headless runs read no SDL events, so SDL must not turn an interrupt or
    // a termination into a quit event nobody reads: they end the run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto window = openWindow(options, *app, true, problem);
    if (!window) return cannotStart(problem);
    useAssets(options);
    engine::Renderer renderer; // after the window, gone before it

    auto recorder = headlessAudio(options, problem);
    if (!recorder) return cannotStart(problem);
    engine::NullAudio& audio = *recorder;
    engine::AudioEngine::install(std::move(recorder));
    PhotoFolder photos(photoFolder(options));
    engine::log(engine::LogPriority::Info, "host", "photos go to \"%s\"", photos.folder().c_str());
    auto& bridge = engine::HostBridge::shared();
    ScriptedGate gate(bridge);
    defineHostMethods(bridge, headlessHostActions(photos, gate, bridge));

    int result = 0;
    {
        engine::HeadlessApp headless(window->drawableSize(), app.get());
        // Each frame is finished before the next (see Window::present).
        renderer.attachTo(headless.stage(), [&window] { window->present(); });
        reportRewardIfAsked(options);
        headless.step(); // the first frame: the first scene shows when the script starts
        ScriptRunner runner(
            headless, audio, bridge, [&headless](const std::string& file) { return takeShot(headless, file); },
            [&gate](bool pass) { return gate.answer(pass); });
        result = runner.run(script, std::cout);
    }
    bridge.reset();
    engine::AudioEngine::install(nullptr);
    if (options.pictures.empty()) {
        // The temporary folder goes when no photo was taken (it is empty then).
        std::error_code ignored;
        std::filesystem::remove(photos.folder(), ignored);
    }
    return result;
}

} // namespace host
