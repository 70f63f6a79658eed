// Spawning the dominoes binary for tests that need a real process (exit statuses, crashes, signals).
#include "support/ProgramProcess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts the program with its output redirected to two files, then follows it by process number.
// The constructor builds the argument and environment arrays and spawns; Wait polls for the end,
// reaps the child and reads both files back into a Result. `_pid` ties the steps together: it is
// positive while the child is still to be reaped and -1 once Wait has done so.
extern char** environ;

namespace TestSupport {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes through a map so that `extra` replaces an inherited variable instead of adding a second
// entry of the same name: PATH=/a with an extra PATH of /b gives just PATH=/b.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        variables[text.substr(0, equals)] = equals == std::string::npos ? "" : text.substr(equals + 1);
    }
    for (const auto& [name, value] : extra) {
        variables[name] = value;
    }
    std::vector<std::string> list;
    for (const auto& [name, value] : variables) {
        list.push_back(name + "=" + value);
    }
    return list;
}

// The pointers borrow from `texts`, which must stay alive and unchanged until the spawn call
// returns. The closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::filesystem::path ProgramProcess::Binary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dominoes";
}

ProgramProcess::ProgramProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment)
    : _out(folder / "stdout"), _err(folder / "stderr") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // A child that reads its input meets the end of file at once instead of waiting on the test's
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> argv{Binary().string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    auto envp = ChildEnvironment(environment);
    auto argvPointers = Pointers(argv);
    auto envPointers = Pointers(envp);
    // posix_spawn returns the error number itself, so the message below is made from `failed`, not
    // from errno.
    const int failed =
        posix_spawn(&_pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
    }
}

ProgramProcess::~ProgramProcess() {
    // Covers a test that leaves before calling Wait: the child is killed and reaped, so neither a
    // running process nor a zombie remains.
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
}

bool ProgramProcess::WaitForText(const std::filesystem::path& file, const std::string& needle,
                                 std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // The whole file is read afresh on each round. One that doesn't exist yet reads as empty
        // text, so waiting may begin before the child creates it.
        if (ReadAll(file).find(needle) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void ProgramProcess::Signal(int signal) const {
    ::kill(_pid, signal);
}

ProgramProcess::Result ProgramProcess::Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG, zero means the child is still running. After the limit, the second, blocking
    // waitpid fills `status`, so a killed child shows signal 9 and no exit status.
    while (::waitpid(_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Once reaped, the number may go to another process; -1 keeps the destructor from killing that
    // one.
    _pid = -1;
    Result result;
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    result.out = ReadAll(_out);
    result.err = ReadAll(_err);
    return result;
}

ProgramProcess::Result ProgramProcess::Run(const std::filesystem::path& folder,
                                           const std::vector<std::string>& arguments,
                                           const std::map<std::string, std::string>& environment) {
    return ProgramProcess(folder, arguments, environment).Wait();
}

} // namespace TestSupport
