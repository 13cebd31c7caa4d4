/*
 * Filters, formats and delivers one log line, through the installed sink or to standard error when
 * the sink is empty. The sink and the debug switch are function-local statics, built on first use,
 * so other files' static initialisers can already log.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
bool& debugOn() {
    static bool on = false;
    return on;
}
} // namespace

const char* priorityName(LogPriority priority) {
    switch (priority) {
    case LogPriority::Debug: return "debug";
    case LogPriority::Info: return "info";
    case LogPriority::Warning: return "warning";
    case LogPriority::Error: return "error";
    }
    return "?";
}

void log(LogPriority priority, const char* tag, const char* format, ...) {
    if (priority == LogPriority::Debug && !debugOn()) return;
    va_list args;
    va_start(args, format);
    // vsnprintf uses up the list it is given, so the measuring pass reads a copy and the writing
    // pass still has args.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // The extra one is for the terminator, which lands on the string's own closing null: for
    // "abc", n is 3 and the limit 4.
    if (n > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
    va_end(args);

    if (sink()) {
        sink()(priority, tag, message);
    } else {
        std::fprintf(stderr, "%s/%s: %s\n", priorityName(priority), tag, message.c_str());
    }
}

void setLogSink(LogSink s) { sink() = std::move(s); }

void setDebugLog(bool on) { debugOn() = on; }
bool debugLog() { return debugOn(); }

} // namespace engine
