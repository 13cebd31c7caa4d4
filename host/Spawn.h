#pragma once
// Starting desktop helper programs (mail composer, viewer, folder lookup).
// Programs are found on PATH and get their arguments as they are: no shell
// ever sees them, so a file name cannot change what runs.

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace host {

// Starts argv[0] with the arguments argv[1..] and does not wait. Gives the
// child's id, or nullopt with `error` set when it cannot start (for
// example, the program is not installed).
std::optional<pid_t> spawnProgram(const std::vector<std::string>& argv, std::string& error);

// Runs the program to its end and gives its standard output without the
// trailing newline, or nullopt when it cannot start or fails.
std::optional<std::string> programOutput(const std::vector<std::string>& argv);

// Children started with spawnProgram whose end the host wants to hear of.
// Poll once per frame; each ended child's handler gets its exit status
// (the code it exited with, or -1 when a signal ended it), once.
class ChildWatch {
public:
    using Handler = std::function<void(int exitStatus)>;
    void watch(pid_t child, Handler onExit);
    void poll();
    bool empty() const { return children_.empty(); }

private:
    struct Child {
        pid_t pid;
        Handler onExit;
    };
    std::vector<Child> children_;
};

} // namespace host
