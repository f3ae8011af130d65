// Start-up against the local game server on loopback: from the start of the client to the
// home screen reached, for a fresh account (registration first) and a returning one.
//   BM_StartupToHomeInProcess: the client's own start-up run in a child process; the time
//     from its start to the home screen's first frame, and the frames it took (frames).
//   BM_StartupToHomeWall: the wall time of the client executable, launch to exit, run
//     headless on the home scene for exactly the frames the in-process run needed.
// Both give the child's CPU time (child_cpu_ms) beside the wall time.
// Manual timing: each iteration is a whole start-up. The target is under 1 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientMain.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The local server for the whole run: plain HTTP on a free port, this build's bundles.
class Server {
public:
    Server() {
        dir_ = fs::temp_directory_path() / ("qel_bench_startup_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        int out[2];
        if (pipe(out) != 0) return;
        const std::string run = std::string(QEL_SOURCE_DIR) + "/tools/localserver/run";
        const std::string data = (dir_ / "server").string();
        const std::string bundles = std::string(QEL_GENERATED_CONTENT_DIR) + "/bundles";
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            execl("/usr/bin/python3", "python3", run.c_str(), "--http", "--data-dir", data.c_str(),
                  "--bundles", bundles.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        char line[2048] = {};
        if (f && fgets(line, sizeof line, f)) {
            std::istringstream in(line);
            std::string pair;
            while (in >> pair) {
                const auto eq = pair.find('=');
                if (eq != std::string::npos) info_[pair.substr(0, eq)] = pair.substr(eq + 1);
            }
        }
        if (f) fclose(f);
    }
    ~Server() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    bool Ok() const { return info_.count("api") && info_.count("asset"); }
    std::string Api() const { return info_.at("api"); }
    std::string Asset() const { return info_.at("asset"); }
    fs::path Dir() const { return dir_; }

private:
    pid_t pid_ = -1;
    fs::path dir_;
    std::map<std::string, std::string> info_;
};

Server& TheServer() {
    static Server server;
    return server;
}

std::vector<std::string> ClientArgs(const fs::path& data, int frames) {
    Server& s = TheServer();
    return {"--headless", "--frames",   std::to_string(frames), "--seed",    "1",     "--scene",
            "MainMenu",   "--data-dir", data.string(),          "--api-url", s.Api(), "--asset-url",
            s.Asset()};
}

struct HomeReached {
    double seconds = -1;
    int frames = -1;
    double cpuSeconds = 0;  // the child's user and system time, to its exit
};

// Waits for a child and gives the CPU time it used: on a loaded machine the wall time says
// little alone.
double WaitForCpu(pid_t pid) {
    rusage usage{};
    if (wait4(pid, nullptr, 0, &usage) != pid) return 0;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the client's start-up in a child (it owns process-wide state) and reports when the
// home screen was reached: the child quits its loop there.
HomeReached RunInChild(const fs::path& data) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const auto start = Clock::now();
        HomeReached reached;
        eng::Log::AddSink([&](eng::LogLevel, std::string_view text) {
            if (reached.frames < 0 && text.find("home screen reached") != std::string_view::npos) {
                reached.seconds = std::chrono::duration<double>(Clock::now() - start).count();
                reached.frames = eng::Time::FrameCount();
                eng::Engine::Get().RequestQuit();
            }
        });
        std::vector<std::string> args = ClientArgs(data, 3000);
        args.insert(args.begin(), "qel-client");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        Qel::App::RunClient(static_cast<int>(argv.size()), argv.data());
        if (write(out[1], &reached, sizeof reached) != sizeof reached) _exit(1);
        _exit(0);
    }
    close(out[1]);
    HomeReached reached;
    if (read(out[0], &reached, sizeof reached) != sizeof reached) reached = {};
    close(out[0]);
    reached.cpuSeconds = WaitForCpu(pid);
    return reached;
}

struct Run {
    double seconds = -1;
    double cpuSeconds = 0;
};

Run RunExecutable(const fs::path& data, int frames) {
    std::vector<std::string> args = ClientArgs(data, frames);
    args.insert(args.begin(), QEL_CLIENT_PATH);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 1, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto start = Clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, QEL_CLIENT_PATH, &actions, nullptr, argv.data(), environ) != 0) return {};
    Run run;
    run.cpuSeconds = WaitForCpu(pid);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Arg 0: a fresh account every iteration; 1: the same account again (registered once first).
fs::path DataFor(benchmark::State& state, int iteration) {
    const bool returning = state.range(0) == 1;
    const fs::path dir = TheServer().Dir() / (std::string(returning ? "returning" : "fresh") +
                                              (returning ? "" : std::to_string(iteration)));
    return dir;
}

void BM_StartupToHomeInProcess(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    if (state.range(0) == 1) RunInChild(DataFor(state, 0));  // the account exists from here
    int iteration = 0, frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        const HomeReached r = RunInChild(DataFor(state, ++iteration));
        if (r.seconds < 0) {
            state.SkipWithError("the home screen was not reached");
            return;
        }
        state.SetIterationTime(r.seconds);
        frames = r.frames;
        cpu += r.cpuSeconds;
    }
    state.counters["frames"] = frames;
    state.counters["child_cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) == 1 ? "returning account" : "fresh account");
}
BENCHMARK(BM_StartupToHomeInProcess)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_StartupToHomeWall(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    // The frames to the home screen, from one in-process run on the same kind of account.
    const fs::path probe = TheServer().Dir() / (state.range(0) == 1 ? "wall-returning" : "probe");
    const HomeReached r = RunInChild(probe);
    if (r.frames < 0) {
        state.SkipWithError("the home screen was not reached");
        return;
    }
    int iteration = 0;
    double cpu = 0;
    for (auto _ : state) {
        const fs::path data = state.range(0) == 1
                                  ? probe
                                  : TheServer().Dir() / ("wall" + std::to_string(++iteration));
        const Run run = RunExecutable(data, r.frames);
        if (run.seconds < 0) {
            state.SkipWithError("the client could not be started");
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpuSeconds;
    }
    state.counters["frames"] = r.frames;
    state.counters["child_cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) == 1 ? "returning account" : "fresh account");
}
BENCHMARK(BM_StartupToHomeWall)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
