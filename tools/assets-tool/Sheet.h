#pragma once
// `witchparty-assets sheet DIR --out PREFIX`: contact sheets of an asset
// root, to look at the whole art in a minute. PREFIX-pictures-SCREEN.png
// hold every picture with its name and size, grouped by the screen suffix
// of the name ("other" for the rest); PREFIX-layouts.png every layout on
// the 1024 x 768 canvas; PREFIX-animations.png every skeletal animation at
// five moments of each movement. Drawn by the asset pipeline's sheet
// script (Python, text set by rsvg-convert in the game's font).

#include <ostream>
#include <string>

namespace assets_tool {

// Writes the sheets (their names go to standard output), or one line to
// `err` when the script cannot run or fails. The folder and the prefix are
// handed to the script as arguments, never through a shell. Returns the
// exit status: 0 done, 1 failed, 2 no such folder.
int sheetFolder(const std::string& dir, const std::string& prefix, std::ostream& err);

} // namespace assets_tool
