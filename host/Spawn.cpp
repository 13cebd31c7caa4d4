/*
 * Starts child processes and collects their exit statuses. programOutput blocks, reading a pipe to
 * its end and then waiting for the child, while spawnProgram returns at once and leaves its child
 * to ChildWatch, which checks without blocking. A child's status can be collected just once, so a
 * pid given to ChildWatch must not be waited for elsewhere.
 */
#include "host/Spawn.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace host {

namespace {

// The pointers borrow the strings' memory, so argv must stay alive and unchanged while they are in
// use. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> argumentPointers(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::optional<pid_t> spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions,
                           std::string& error) {
    if (argv.empty()) {
        error = "no program given";
        return std::nullopt;
    }
    auto pointers = argumentPointers(argv);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, pointers[0], actions, nullptr, pointers.data(), environ);
    if (failed != 0) {
        // posix_spawnp returns the error number instead of setting errno.
        error = argv[0] + ": " + std::strerror(failed);
        return std::nullopt;
    }
    return pid;
}

int waitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal handler can interrupt the wait, which is then simply tried again.
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::optional<pid_t> spawnProgram(const std::vector<std::string>& argv, std::string& error) {
    return spawn(argv, nullptr, error);
}

std::optional<std::string> programOutput(const std::vector<std::string>& argv) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string error;
    const auto pid = spawn(argv, &actions, error);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never report the end of the output.
    close(pipeEnds[1]);

    std::string output;
    if (pid) {
        char buffer[512];
        for (;;) {
            const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
            if (n > 0) {
                output.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
    }
    close(pipeEnds[0]);
    // Waiting comes after the output is drained, because a child stuck on a full pipe would never
    // exit.
    if (!pid || waitForExit(*pid) != 0) return std::nullopt;
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return output;
}

void ChildWatch::watch(pid_t child, Handler onExit) { children_.push_back({child, std::move(onExit)}); }

void ChildWatch::poll() {
    for (std::size_t i = 0; i < children_.size();) {
        int status = 0;
        const pid_t done = waitpid(children_[i].pid, &status, WNOHANG);
        if (done == 0) {
            // Only a child still running moves the index on; erasing an ended one brings the next
            // into the same slot.
            ++i;
            continue;
        }
        // Ended, or no longer ours to wait for: either way it is over.
        const int exitStatus = done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The handler is moved out and its entry erased before the call, so it may itself call
        // watch(), which can reallocate the list.
        Handler onExit = std::move(children_[i].onExit);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
        if (onExit) onExit(exitStatus);
    }
}

} // namespace host
