#pragma once
// The grown-up gate of a headless run: the mail step waits at it until the
// script answers ("gate pass" or "gate refuse"); the game runs on meanwhile.
// Its steps go among the recorded host calls: "askGrownUp" when the gate
// shows, and "openMail" once it is passed, where the desktop would open the
// mail program.

#include <optional>
#include <string>

namespace engine {
class HostBridge;
}

namespace host {

class ScriptedGate {
public:
    explicit ScriptedGate(engine::HostBridge& bridge) : bridge_(bridge) {}

    // The gate shows (anew, when it already waits: one answer closes it).
    void ask();
    // The script's answer; an error message when no gate waits for one.
    std::optional<std::string> answer(bool pass);

private:
    engine::HostBridge& bridge_;
    bool waiting_ = false;
};

} // namespace host
