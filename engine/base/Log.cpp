#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <utility>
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
// The warnings and errors given so far, with their tags: a damaged file
// used again and again is reported once.
std::set<std::pair<std::string, std::string>>& given() {
    static std::set<std::pair<std::string, std::string>> lines;
    return lines;
}
// Enough for every file of the game to be reported; past it lines simply go out.
constexpr std::size_t kMostRemembered = 4096;

bool givenBefore(LogPriority priority, const char* tag, const std::string& message) {
    if (priority != LogPriority::Warning && priority != LogPriority::Error) return false;
    auto& lines = given();
    if (lines.size() >= kMostRemembered) return false;
    return !lines.emplace(tag, message).second;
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
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
    va_end(args);
    if (givenBefore(priority, tag, message)) return;

    if (sink()) {
        sink()(priority, tag, message);
    } else {
        std::fprintf(stderr, "%s/%s: %s\n", priorityName(priority), tag, message.c_str());
    }
}

void setLogSink(LogSink s) {
    sink() = std::move(s);
    given().clear();
}

void setDebugLog(bool on) { debugOn() = on; }
bool debugLog() { return debugOn(); }

} // namespace engine
