#pragma once
// `witchparty-assets dump FILE`: prints a layout's node tree (name, tag,
// class, visibility, position, picture), an animation's bones and
// movements, or a particle effect's settings. Pictures are not needed.

#include <ostream>
#include <string>

namespace assets_tool {

// Writes the dump to `out`, or one line naming the file and the fault to
// `err`. Returns the exit status: 0 done, 1 the file is faulty.
int dumpFile(const std::string& path, std::ostream& out, std::ostream& err);

} // namespace assets_tool
