#pragma once
// What the kernel tells about a running process: CPU time and memory, read
// from /proc, and the small statistics the benchmark programs print.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// utime + stime of a process, all its threads (ended ones too), in seconds;
// clock ticks of 10 ms. Zero for no process.
inline double CpuSeconds(pid_t pid)
{
    if (pid <= 0)
        return 0;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(nameEnd + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// A field of /proc/PID/status in kB (VmHWM, VmRSS); -1 when absent.
inline long StatusKb(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double Smallest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double Largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// A process's resident memory from /proc/PID/smaps, in kB: all of it, its
// proportional share (shared pages divided among the processes mapping
// them), the pages the process has written and no other maps (its own data,
// relocated library pages), the anonymous pages (heap, stacks, allocations
// of their own mapping) and of them the heap's.
struct ResidentMemory {
    long Rss = 0, Pss = 0, PrivateDirty = 0, Anonymous = 0, Heap = 0;
};

inline ResidentMemory ReadResidentMemory(pid_t pid)
{
    ResidentMemory memory;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.empty())
            continue;
        if (first.back() != ':') { // a mapping's header: "start-end perms offset dev inode [path]"
            std::string perms, offset, device, inode, path;
            words >> perms >> offset >> device >> inode >> path;
            inHeap = path == "[heap]";
            continue;
        }
        long kb = 0;
        words >> kb;
        if (first == "Rss:") {
            memory.Rss += kb;
            if (inHeap)
                memory.Heap += kb;
        } else if (first == "Pss:") {
            memory.Pss += kb;
        } else if (first == "Private_Dirty:") {
            memory.PrivateDirty += kb;
        } else if (first == "Anonymous:") {
            memory.Anonymous += kb;
        }
    }
    return memory;
}
