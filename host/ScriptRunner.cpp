/*
 * Drives the game from script lines and answers them one by one. run hands lines to runLine, which
 * parses, executes and replies in that order; execute gives nullopt for "ok" or the message of the
 * error. Input commands pass their events to the headless app or the dispatcher and then step
 * frames, while reports are gathered as JSON and go to the reply stream or a file. failed_
 * remembers errors across lines and decides the exit code.
 */
#include "host/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "engine/audio/NullAudio.h"
#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/core/Random.h"
#include "engine/formats/Messages.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/JsonWriter.h"
#include "engine/headless/SceneDump.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "host/ProgressReport.h"
#include "host/ScriptLines.h"

namespace host {

namespace {

// Counts the node itself and everything below it, so a node without children gives 1. It must not
// be given null; liveJson checks for a missing scene first.
std::size_t countNodes(const engine::Node* node) {
    std::size_t count = 1;
    for (const engine::Node* child : node->children()) count += countNodes(child);
    return count;
}

} // namespace

ScriptRunner::ScriptRunner(engine::HeadlessApp& app, engine::NullAudio& audio, engine::HostBridge& bridge,
                           TakeShot shot, AnswerGate gate)
    : app_(app), audio_(audio), bridge_(bridge), shot_(std::move(shot)), gate_(std::move(gate)) {}

bool ScriptRunner::runLine(const std::string& line, std::ostream& out) {
    const auto command = script::parseLine(line);
    const auto error = execute(command, out);
    // Flushed: a driver on a pipe reads the answer before it sends more.
    reply(error, out);
    return !std::holds_alternative<script::Quit>(command);
}

void ScriptRunner::reply(const std::optional<std::string>& error, std::ostream& out) {
    // Set once and not cleared again, so after one failed line a later run on the same runner
    // gives 1 as well.
    failed_ = failed_ || error.has_value();
    // Escaped: a message may quote bytes of the script or of a path.
    out << (error ? "error: " + engine::formats::printable(*error) : std::string("ok")) << std::endl;
}

int ScriptRunner::run(std::istream& in, std::ostream& out) {
    std::string line;
    for (;;) {
        const auto read = script::readLine(in, line);
        if (read == script::LineRead::End) break;
        if (read == script::LineRead::TooLong) {
            // Answered at once, before the rest is passed over: an endless line still gets its reply.
            reply(script::tooLongMessage(line), out);
            script::skipRestOfLine(in);
        } else if (!runLine(line, out)) {
            break;
        }
    }
    return failed_ ? 1 : 0;
}

// A command holds exactly one alternative, so at most one branch runs. Branches that can fail
// return their own result; the others fall through to the nullopt at the end.
std::optional<std::string> ScriptRunner::execute(const script::Command& command, std::ostream& out) {
    using namespace script;
    auto& input = engine::InputDispatcher::shared();
    if (const auto* error = std::get_if<Error>(&command)) return error->message;
    if (const auto* wait = std::get_if<Wait>(&command)) {
        app_.advance(wait->seconds);
    } else if (const auto* finger = std::get_if<Finger>(&command)) {
        switch (finger->phase) {
        case Finger::Phase::Down: app_.touchDown(finger->at); break;
        case Finger::Phase::Move: app_.touchMove(finger->at); break;
        case Finger::Phase::Up: app_.touchUp(finger->at); break;
        }
        app_.step();
    } else if (const auto* tap = std::get_if<Tap>(&command)) {
        app_.tap(tap->at);
        app_.step();
    } else if (const auto* d = std::get_if<Drag>(&command)) {
        return drag(*d);
    } else if (std::holds_alternative<KeyBack>(command)) {
        // Press and release are queued together, ahead of the single step that follows.
        input.queueKeyPressed(engine::keys::kBack);
        input.queueKeyReleased(engine::keys::kBack);
        app_.step();
    } else if (const auto* shot = std::get_if<Shot>(&command)) {
        // Calling an empty std::function throws, so a host that gave no function for this gets an
        // error reply instead.
        if (!shot_) return "no renderer: screenshots cannot be taken";
        return shot_(shot->file);
    } else if (const auto* r = std::get_if<Report>(&command)) {
        return report(*r, out);
    } else if (const auto* seed = std::get_if<Seed>(&command)) {
        engine::Random::shared().seed(seed->seed);
    } else if (const auto* set = std::get_if<SetProgress>(&command)) {
        return setProgress(set->name, set->value);
    } else if (const auto* debug = std::get_if<DebugLog>(&command)) {
        engine::setDebugLog(debug->on);
    } else if (const auto* drawing = std::get_if<Drawing>(&command)) {
        return setDrawing(drawing->on);
    } else if (const auto* gate = std::get_if<Gate>(&command)) {
        if (!gate_) return "this host has no grown-up gate";
        return gate_(gate->pass);
    }
    // Nothing and Quit have no branch and end here, so blank lines, comments and "quit" are
    // answered "ok" too. Quit takes effect through the return value of runLine.
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::drag(const script::Drag& d) {
    // Rounded to the nearest whole frame. With a frame interval of 1/60, a drag of 0.5 seconds
    // makes 30 moves and so 32 steps, counting those for the touch going down and up.
    const int frames = static_cast<int>(std::lround(d.seconds / app_.stage().frameInterval()));
    app_.touchDown(d.from);
    app_.step();
    // A drag of 0 seconds rounds to no frames but still makes one move, straight to the end; the
    // same lower bound of 1 keeps the division below from being by zero. Counting starts at 1
    // because touchDown has delivered the starting point: four frames give t = 0.25, 0.5, 0.75 and
    // 1, so the finger lifts where the last move left it.
    for (int i = 1; i <= std::max(frames, 1); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(std::max(frames, 1));
        app_.touchMove(d.from + (d.to - d.from) * t);
        app_.step();
    }
    app_.touchUp(d.to);
    app_.step();
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::report(const script::Report& r, std::ostream& out) {
    using What = script::Report::What;
    std::string json;
    switch (r.what) {
    case What::Scene: json = engine::dumpScene(app_.scene()); break;
    case What::Sounds: json = soundsJson(); break;
    case What::Calls: json = callsJson(); break;
    case What::Progress: json = progressJson(); break;
    case What::Live: json = liveJson(); break;
    }
    if (r.target == "-") {
        out << json << '\n';
        return std::nullopt;
    }
    // The message of a failed write becomes the reply to the line.
    return engine::writeFileAtomically(r.target, json + "\n");
}

// Takes the recorded audio calls and writes one object for each. Fields depend on the kind of
// call: an id for starting or stopping an effect, loop for starting music or an effect, volume for
// the two volume calls, and the file whenever one is named.
std::string ScriptRunner::soundsJson() {
    using Kind = engine::AudioCall::Kind;
    engine::JsonWriter out;
    out.beginArray();
    for (const auto& call : audio_.takeCalls()) {
        out.beginObject().field("call", engine::audioCallName(call.kind));
        if (!call.file.empty()) out.field("file", call.file);
        if (call.kind == Kind::PlayEffect || call.kind == Kind::StopEffect) out.field("id", call.id);
        if (call.kind == Kind::PlayMusic || call.kind == Kind::PlayEffect) out.field("loop", call.loop);
        if (call.kind == Kind::MusicVolume || call.kind == Kind::EffectsVolume) {
            out.field("volume", double{call.volume});
        }
        out.endObject();
    }
    out.endArray();
    return out.str();
}

// Off puts in a draw hook that gives the renderer no scene; on hands the stage back to the
// renderer through attachTo. The hook keeps a bare pointer, so the renderer has to live as long as
// the hook is in place.
std::optional<std::string> ScriptRunner::setDrawing(bool on) {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer) return "no renderer: frames draw nothing anyway";
    if (on) {
        renderer->attachTo(app_.stage());
    } else {
        // A frame still clears and runs what waits for it (a photo's file).
        app_.stage().setDrawHook([renderer](engine::Scene*) { renderer->drawFrame(nullptr); });
    }
    return std::nullopt;
}

// "nodes" counts the live nodes wherever they are held, "sceneNodes" only those reached from the
// running scene, the scene itself included. Nodes kept outside the scene show as the difference
// between the two.
std::string ScriptRunner::liveJson() {
    engine::JsonWriter out;
    out.beginObject();
    out.field("nodes", engine::LiveCount<engine::Node>::now());
    out.field("textures", engine::LiveCount<engine::Texture>::now());
    out.field("objects", engine::Ref::liveCount());
    out.field("textureBytes", engine::TextureCache::shared().bytes());
    // With no running scene the count is 0; size_t is spelled out so that both sides of the choice
    // have one type.
    out.field("sceneNodes", app_.scene() ? countNodes(app_.scene()) : std::size_t{0});
    out.endObject();
    return out.str();
}

// Takes the recorded host calls and lists their names in the order the bridge gives them.
std::string ScriptRunner::callsJson() {
    engine::JsonWriter out;
    out.beginArray();
    for (const auto& name : bridge_.takeCalls()) out.value(name);
    out.endArray();
    return out.str();
}

} // namespace host
