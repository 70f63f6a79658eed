// A forked child that talks to the test in lines on a pipe, and can be killed with SIGKILL at any moment.
#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

class ChildProcess {
public:
    // Forks and runs `body` in the child with the pipe's writing end; its result is the child's exit
    // status (3 when it throws). Both ends close on exec, so no other child started meanwhile keeps this
    // pipe open; a body that execs passes its end on with dup2.
    explicit ChildProcess(const std::function<int(int out)>& body) {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        _pid = ::fork();
        if (_pid < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            throw std::runtime_error("no fork");
        }
        if (_pid == 0) {
            ::close(ends[0]);
            int status = 0;
            try {
                status = body(ends[1]);
            } catch (...) {
                status = 3;
            }
            ::_exit(status);
        }
        ::close(ends[1]);
        _in = ends[0];
    }
    ~ChildProcess() {
        Kill();
        ::close(_in);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next whole line the child said, or none when it said nothing more within `limit` (or ended).
    // A line the child was cut off in the middle of is never returned.
    std::optional<std::string> Line(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (const auto end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{_in, POLLIN, 0};
            // Polled even when the time is up: what is already in the pipe is read.
            const int waitMs = static_cast<int>(std::max<std::int64_t>(0, left.count()));
            if (::poll(&ready, 1, waitMs) <= 0) {
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t n = ::read(_in, chunk, sizeof chunk);
            if (n <= 0) {
                return std::nullopt;
            }
            _buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // SIGKILL, and whether it was the signal that ended the child.
    bool Kill() {
        if (_pid <= 0) {
            return false;
        }
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = 0;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // The exit status of a child that ends by itself.
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = 0;
    int _in = -1;
    std::string _buffer;
};

} // namespace TestSupport
