// witchparty: the desktop host. Opens a window (or, with --headless, runs a
// script offscreen) and runs the application the start-up hook makes.

#include <cstdio>
#include <string>
#include <vector>

#include "host/HostOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = host::parseHostOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "witchparty: %s\n", error->c_str());
        return 2;
    }
    const auto& options = std::get<host::HostOptions>(parsed);
    if (options.help) {
        std::fputs(host::usageText().c_str(), stdout);
        return 0;
    }
    return 0;
}
