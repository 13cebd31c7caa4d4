#pragma once
// Writing a whole file so that readers see the old file or the new one,
// never a part: the bytes go to a temporary file in the same folder, which
// then replaces the target.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Gives an error message naming the file, or nullopt once it is written. On
// failure no temporary file is left and an existing file is untouched.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view contents);

} // namespace engine
