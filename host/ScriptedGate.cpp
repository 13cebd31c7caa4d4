/*
 * Keeps one waiting flag between the two calls; an answer clears it, so a second answer in a row
 * gets the error.
 */
#include "host/ScriptedGate.h"

#include "engine/bridge/HostBridge.h"

namespace host {

void ScriptedGate::ask() {
    waiting_ = true;
    bridge_.recordCall("askGrownUp");
}

std::optional<std::string> ScriptedGate::answer(bool pass) {
    if (!waiting_) return "no grown-up gate is waiting for an answer";
    waiting_ = false;
    if (pass) bridge_.recordCall("openMail");
    return std::nullopt;
}

} // namespace host
