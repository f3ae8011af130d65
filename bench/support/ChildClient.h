// The client run in a forked child: it owns process-wide state (engine, scenes, services),
// so each timed start gets a fresh process, and the child hands back a plain record.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ClientMain.h"

namespace qelbench {

// Waits for a child and gives the CPU time it used: on a loaded machine the wall time says
// little alone.
inline double WaitForCpu(pid_t pid) {
    rusage usage{};
    if (wait4(pid, nullptr, 0, &usage) != pid) return 0;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `qel-client args...` in a child; watch, called in the child before the client starts,
// fills in the record (and quits the loop when its goal is reached). A record the child could
// not send back comes back value-initialised. cpuSeconds, when given, gets the child's CPU time.
template <class Record>
Record RunClientInChild(const std::vector<std::string>& args,
                        const std::function<void(Record&)>& watch, double* cpuSeconds = nullptr) {
    static_assert(std::is_trivially_copyable_v<Record>, "the record crosses a pipe as bytes");
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Record record;
        watch(record);
        std::vector<std::string> argvText = {"qel-client"};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argvText) argv.push_back(a.data());
        Qel::App::RunClient(static_cast<int>(argv.size()), argv.data());
        if (write(out[1], &record, sizeof record) != sizeof record) _exit(1);
        _exit(0);
    }
    close(out[1]);
    Record record;
    if (read(out[0], &record, sizeof record) != sizeof record) record = {};
    close(out[0]);
    const double cpu = WaitForCpu(pid);
    if (cpuSeconds) *cpuSeconds = cpu;
    return record;
}

}  // namespace qelbench
