/*
 * Starts programs in process groups of their own and ends them again, group and all. ChildProcess
 * ties one such program to an object's lifetime: WaitForExit polls for its end and notes when it
 * has been reaped, and the destructor stops it only if that has not happened.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/Waiting.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t SpawnChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, int stdoutFd)
{
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Makes the child's pid its group's number too, which is what lets StopChild signal -pid
        // and reach the child's own children.
        setpgid(0, 0);
        // A test that crashes must not leave its server or program behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        if (stdoutFd >= 0)
            dup2(stdoutFd, 1);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, 0);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails; _exit skips the exit handlers copied from the test
        // process.
        _exit(127);
    }
    return pid;
}

void StopChild(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    if (WaitFor([&] { return waitpid(pid, nullptr, WNOHANG) == pid; }, std::chrono::seconds(1),
                std::chrono::milliseconds(20)))
        return;
    // SIGKILL cannot be caught or ignored, so the wait below needs no time limit.
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env)
    : FPid(SpawnChild(argv, env))
{}

ChildProcess::~ChildProcess()
{
    // A reaped pid may already belong to another process and must not be signalled.
    if (!FReaped)
        StopChild(FPid);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    int status = 0;
    if (!FReaped)
        FReaped =
            WaitFor([&] { return waitpid(FPid, &status, WNOHANG) == FPid; }, timeout, std::chrono::milliseconds(20));
    if (!FReaped)
        return std::nullopt;
    FExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return FExitCode;
}
