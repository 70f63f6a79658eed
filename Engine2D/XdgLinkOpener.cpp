// Starts the link handler with posix_spawnp and reaps it off the main thread so the frame never waits.
#include "Engine2D/XdgLinkOpener.h"

#include "Engine2D/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Spawns the handler with this process's environment, then leaves waiting for it to a detached
// thread. Launch() therefore reports only whether the start succeeded; a later failure appears
// just in the log.
extern char** environ;

namespace Engine2D {
namespace {

void ReapInBackground(pid_t child, std::string program) {
    // Captures by value, since the thread outlives this call.
    std::thread([child, program = std::move(program)] {
        int status = 0;
        // Waiting also frees the child's process entry, which would otherwise remain as a zombie.
        if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning("The link handler " + program + " did not finish cleanly (status " +
                         std::to_string(status) + ")");
        }
    }).detach();
}

} // namespace

bool XdgLinkOpener::Launch(const std::string& url) {
    // Copies, because argv needs mutable, null-terminated strings.
    std::string program = _program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not read.
    if (error != 0) {
        Log::Error("Cannot start " + _program + " to open a link: " + std::strerror(error));
        return false;
    }
    Log::Info("Opening a link with " + _program);
    ReapInBackground(child, _program);
    return true;
}

} // namespace Engine2D
