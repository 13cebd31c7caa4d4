#pragma once
// The platform log: one line per call, with a priority and a tag.
// The desktop host prints to standard error; tests install a capturing sink.
// Debug lines are dropped unless turned on (the host's --verbose, or a test
// that looks at them); the other priorities always go out, but a warning or
// an error once: the same line again (same tag, same words) is dropped, so a
// damaged file used again and again is reported once per run.

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& message)>;

// printf-style formatting.
void log(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Replaces where log lines go; an empty sink restores standard error. The
// new sink hears every warning and error again, even ones given before.
void setLogSink(LogSink sink);

// Whether debug lines go out (off at start).
void setDebugLog(bool on);
bool debugLog();

const char* priorityName(LogPriority priority);

} // namespace engine
