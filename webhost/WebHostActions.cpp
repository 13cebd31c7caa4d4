#include "webhost/WebHostActions.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "engine/base/Log.h"
#include "host/GrownUpGate.h"
#include "host/PhotoFolder.h"
#include "webhost/WebPage.h"

namespace host {

namespace {

constexpr const char* kNotSaved = "The photo could not be saved.";

// Runs `use` with the newest photo's file, or tells the player it was not saved.
void withPhoto(const PhotoFolder& photos, const std::function<void(const std::filesystem::path&)>& use) {
    std::error_code ignored;
    const std::filesystem::path path = photos.lastPath();
    if (path.empty() || !std::filesystem::is_regular_file(path, ignored)) {
        web::tell(kNotSaved);
        return;
    }
    use(path);
}

// Offers the photo as a download; `offered` remembers the last one offered.
void offer(const std::filesystem::path& photo, std::string& offered) {
    web::offerDownload(photo.string(), photo.filename().string());
    offered = photo.string();
}

// Percent-encodes all but the characters a URL carries as they are.
std::string encoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// A mail about the photo downloaded as `fileName`.
std::string mailLink(const std::string& fileName) {
    return "mailto:?subject=" + encoded("My Witch Party photo") + "&body=" +
           encoded("Here is my Witch Party photo. It is in your downloads as \"" + fileName +
                   "\": please attach it to this mail.");
}

// Shows the gate's screen on the page, and the next after each press,
// until it is passed (then opens `link`) or closed.
void showGate(const std::shared_ptr<GrownUpGate>& gate, const std::string& link) {
    const GateScreen screen = gate->show(GrownUpGate::clock());
    web::ask(screen.text, screen.buttons, [gate, link](int button) {
        const GateOutcome outcome = gate->press(button, GrownUpGate::clock());
        if (outcome == GateOutcome::Passed) web::openLink(link);
        if (outcome == GateOutcome::Open) showGate(gate, link);
    });
}

} // namespace

HostActions webHostActions(PhotoFolder& photos) {
    HostActions actions;
    actions.showMessage = [] {
        engine::log(engine::LogPriority::Debug, "host", "showMessage: no quit question in a browser");
    };
    actions.getSDPictures = [&photos] {
        if (!photos.lastPath().empty()) {
            std::error_code ignored;
            std::filesystem::remove(photos.lastPath(), ignored);
        }
        return photos.nextPath();
    };
    // The photo last offered as a download: mail offers it only when it was not.
    auto offered = std::make_shared<std::string>();
    actions.savePrintScreen = [&photos, offered] {
        withPhoto(photos, [&](const std::filesystem::path& photo) { offer(photo, *offered); });
    };
    // One gate for the whole visit: its wait after a wrong answer holds
    // when it is opened anew.
    auto gate = std::make_shared<GrownUpGate>(std::random_device{}());
    actions.sendEmailPrintScreen = [&photos, offered, gate] {
        withPhoto(photos, [&](const std::filesystem::path& photo) {
            if (*offered != photo.string()) offer(photo, *offered);
            // The photo is saved either way; only the mail waits for a grown-up.
            gate->open(GrownUpGate::clock());
            showGate(gate, mailLink(photo.filename().string()));
        });
    };
    actions.sharePrintScreen = [&photos] {
        withPhoto(photos, [](const std::filesystem::path& photo) { web::showInNewTab(photo.string()); });
    };
    return actions;
}

} // namespace host
