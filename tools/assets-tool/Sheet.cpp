/*
 * Checks that the folder exists, then runs the Python script on it as a child process and blocks
 * until that child ends.
 */
#include "tools/assets-tool/Sheet.h"

#include <sys/wait.h>

#include <filesystem>

#include "host/Spawn.h"

namespace assets_tool {

int sheetFolder(const std::string& dir, const std::string& prefix, std::ostream& err) {
    if (!std::filesystem::is_directory(dir)) {
        err << dir << ": no such folder\n";
        return 2;
    }
    std::string problem;
    const auto child = host::spawnProgram({WP_PYTHON, WP_SHEET_SCRIPT, dir, "--out", prefix}, problem);
    if (!child) {
        err << "sheet: cannot run " << WP_SHEET_SCRIPT << ": " << problem << '\n';
        return 1;
    }
    int status = 0;
    // A script killed by a signal has no exit code, so WIFEXITED must hold before WEXITSTATUS is
    // read.
    if (waitpid(*child, &status, 0) != *child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        err << "sheet: drawing the sheets of " << dir << " failed\n";
        return 1;
    }
    return 0;
}

} // namespace assets_tool
