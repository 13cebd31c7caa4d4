#pragma once
// What the web host asks of the page around the game (web_page.js): its
// address's options, the loading screen, messages, downloads and links.

#include <functional>
#include <string>
#include <vector>

namespace host::web {

// Whether the page's address carries the option (`?name` or `&name`).
bool option(const char* name);

// The loading screen goes, the canvas shows: the game runs.
void started();
// The game cannot run: the loading screen says why.
void failed(const std::string& problem);
// Notes when the first frame was drawn, in milliseconds since the page
// began loading (witchparty.firstFrame).
void firstFrameDrawn(double milliseconds);

// Shows or hides the picture asking to turn an upright device (over the
// whole page, turn_picture.js).
void showTurnPicture(bool shown);

// Shows the player a message, in the browser's own dialog.
void tell(const std::string& text);
// Shows a question over the game with a button for each answer, left to
// right; `answered` hears the index of the one pressed. Asked again while
// it shows, the new question takes its place (and its `answered`).
void ask(const std::string& question, const std::vector<std::string>& answers, std::function<void(int)> answered);
// Offers the file (in the page's file system) as a download named `name`.
void offerDownload(const std::string& path, const std::string& name);
// Opens a link as the browser opens links the player follows ("mailto:"
// goes to the mail program).
void openLink(const std::string& url);
// Shows the picture file (in the page's file system) in a new tab.
void showInNewTab(const std::string& path);

} // namespace host::web
