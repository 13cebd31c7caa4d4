/*
 * Passes the web host's requests to C functions the page's script provides, turning strings into C
 * pointers and bools into ints. Only a question is answered later, through one callback slot kept
 * here between the asking and the press.
 */
#include "webhost/WebPage.h"

#include <utility>

// web_page.js
extern "C" {
int wp_page_option(const char* name);
void wp_page_started();
void wp_page_turn_picture(int shown);
void wp_page_failed(const char* problem);
void wp_page_first_frame(double milliseconds);
void wp_page_tell(const char* text);
void wp_page_ask(const char* question, const char* answers, void (*answered)(int));
void wp_page_offer_download(const char* path, const char* name);
void wp_page_open_link(const char* url);
void wp_page_show_in_new_tab(const char* path);
}

namespace host::web {

bool option(const char* name) { return wp_page_option(name) != 0; }
void started() { wp_page_started(); }
void showTurnPicture(bool shown) { wp_page_turn_picture(shown ? 1 : 0); }
void failed(const std::string& problem) { wp_page_failed(problem.c_str()); }
void firstFrameDrawn(double milliseconds) { wp_page_first_frame(milliseconds); }
void tell(const std::string& text) { wp_page_tell(text.c_str()); }

namespace {
// A C function pointer can carry no captures, so the callback waits in this single slot; asking
// again overwrites it.
std::function<void(int)>& waiting() {
    static std::function<void(int)> answered;
    return answered;
}
} // namespace

void ask(const std::string& question, const std::vector<std::string>& answers, std::function<void(int)> answered) {
    std::string lines;
    for (const auto& answer : answers) lines += (lines.empty() ? "" : "\n") + answer;
    waiting() = std::move(answered);
    wp_page_ask(question.c_str(), lines.c_str(), [](int index) {
        // Emptied before the call, so a callback that asks the next question, as the gate's does,
        // keeps the new one; a repeated answer finds null and does nothing.
        auto answered = std::exchange(waiting(), nullptr);
        if (answered) answered(index);
    });
}
void offerDownload(const std::string& path, const std::string& name) { wp_page_offer_download(path.c_str(), name.c_str()); }
void openLink(const std::string& url) { wp_page_open_link(url.c_str()); }
void showInNewTab(const std::string& path) { wp_page_show_in_new_tab(path.c_str()); }

} // namespace host::web
