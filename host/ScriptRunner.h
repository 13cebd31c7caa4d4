#pragma once
// Runs a headless script (the language is in ScriptCommand.h) against the
// engine: input goes in through the headless app on its fixed clock;
// reports come from the scene dump, the recording audio engine and the
// bridge's record of host calls.
//
// Every line gets one reply, "ok" or "error: MESSAGE"; a report asked for
// with "-" is printed on its own line just before its "ok". Input commands
// run the frames that deliver them, so the next line sees their effect.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "host/ScriptCommand.h"

namespace engine {
class HeadlessApp;
class HostBridge;
class NullAudio;
} // namespace engine

namespace host {

class ScriptRunner {
public:
    // Writes a picture of the running scene to a PNG file; gives an error
    // message, or nullopt once the file is written.
    using TakeShot = std::function<std::optional<std::string>(const std::string& file)>;
    // Answers the grown-up gate (true: passed); gives an error message, or
    // nullopt once answered. Without one, "gate" is an error.
    using AnswerGate = std::function<std::optional<std::string>(bool pass)>;

    // Everything given must outlive the runner.
    ScriptRunner(engine::HeadlessApp& app, engine::NullAudio& audio, engine::HostBridge& bridge, TakeShot shot,
                 AnswerGate gate = {});

    // Runs one line and writes (and flushes) its reply. False once the line
    // was "quit".
    bool runLine(const std::string& line, std::ostream& out);
    // Runs lines until the input ends or "quit"; a line longer than
    // script::kMaxScriptLine is refused unread. Gives 0 when no line has
    // failed so far, 1 otherwise.
    int run(std::istream& in, std::ostream& out);

private:
    // Each gives an error message, or nullopt on success.
    // Writes a line's reply: "ok", or "error: " and the message.
    void reply(const std::optional<std::string>& error, std::ostream& out);
    std::optional<std::string> execute(const script::Command& command, std::ostream& out);
    std::optional<std::string> drag(const script::Drag& drag);
    std::optional<std::string> report(const script::Report& report, std::ostream& out);
    std::string soundsJson();
    std::string callsJson();
    std::string liveJson();
    std::optional<std::string> setDrawing(bool on);

    engine::HeadlessApp& app_;
    engine::NullAudio& audio_;
    engine::HostBridge& bridge_;
    TakeShot shot_;
    AnswerGate gate_;
    bool failed_ = false;
};

} // namespace host
