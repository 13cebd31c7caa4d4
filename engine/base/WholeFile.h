#pragma once
// Reads a whole file into memory, the counterpart of AtomicFile's writes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The bytes of the file at `path`, or nullopt with `error` saying why
// ("cannot open: ..." or "cannot be read: ..."). Logs nothing: callers name
// the file in their own words, and a preload reads off the main thread.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// Such bytes as a decoder takes them.
inline std::span<const std::uint8_t> asBytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

} // namespace engine
