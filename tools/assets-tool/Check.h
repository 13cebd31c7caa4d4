#pragma once
// `witchparty-assets check DIR`: verifies a whole asset root with the
// game's own loaders. Every layout, animation and particle file must load;
// every picture a layout or animation shows and every particle texture must
// exist in the folder and decode; every picture and every sound (".mp3",
// ".wav", decoded through SDL2_mixer on its dummy driver) must decode.

#include <ostream>
#include <string>

namespace assets_tool {

// Writes one line per problem ("FILE: problem") and a summary to `out`.
// Returns the exit status: 0 all good, 1 problems found, 2 no such folder.
int checkFolder(const std::string& dir, std::ostream& out);

} // namespace assets_tool
