#pragma once
// Writing a whole file so that readers see the old file or the new one,
// never a part: the bytes go to a temporary file in the same folder, which
// is flushed to the disk and then replaces the target.
//
// Only a regular file is ever replaced. A path that names a FIFO or a
// character device (a pipe a reader waits on, the null device, a terminal)
// is written into as it is, so it keeps its type; a link is followed to what
// it names; a folder, a block device, a socket or a link to nothing is
// refused.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Gives an error message naming the file, or nullopt once every byte is
// written and flushed. On failure no temporary file is left and an existing
// file is untouched.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view contents);

} // namespace engine
