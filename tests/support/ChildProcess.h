#pragma once
// Programs the tests start: servers, window managers, the program itself.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Starts argv with extra environment in a process group of its own, stdin
// from /dev/null and stdout to StdoutFd when given; it gets SIGTERM should
// the test die first.
pid_t SpawnChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                 int StdoutFd = -1);
// Terminates the child's group, then kills it if it does not end in 1 s.
void StopChild(pid_t Pid);

// A child process with extra environment; stopped when dropped.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code, or nothing when the process did not end in time.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    pid_t Pid() const { return FPid; }

private:
    pid_t FPid = -1;
    bool FReaped = false;
    std::optional<int> FExitCode;
};
