// The built dominoes binary as a child process: its exit status, what it printed, and signals sent to it.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

class ProgramProcess {
public:
    struct Result {
        // The exit status, or nothing when a signal ended the process (then `signal` says which).
        std::optional<int> status;
        int signal = 0;
        std::string out;
        std::string err;
    };

    // Starts the binary next to the test binary with `arguments`. The environment is the test's own with
    // `environment` on top; its output goes to files in `folder`.
    ProgramProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    static std::filesystem::path Binary();

    // Whether the file (such as the run's log) holds `needle` within `limit`.
    static bool WaitForText(const std::filesystem::path& file, const std::string& needle,
                            std::chrono::milliseconds limit);
    void Signal(int signal) const;
    // Waits for the end; a process still running after `limit` is killed and reported as killed.
    Result Wait(std::chrono::milliseconds limit = std::chrono::seconds(60));

    // Runs to the end.
    static Result Run(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment = {});

private:
    std::filesystem::path _out;
    std::filesystem::path _err;
    int _pid = -1;
};

} // namespace TestSupport
