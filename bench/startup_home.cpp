// Start-up against the local game server on loopback: from the start of the client to the
// home screen reached, for a fresh account (registration first) and a returning one.
//   BM_StartupToHomeInProcess: the client's own start-up run in a child process; the time
//     from its start to the home screen's first frame, and the frames it took (frames).
//   BM_StartupToHomeWall: the wall time of the client executable, launch to exit, run
//     headless on the home scene for exactly the frames the in-process run needed.
//   BM_TitleToHomeWaiting: a returning player past the tutorial, the client run from the
//     title in a child process with the player's taps injected through eng::Input as the
//     test harness does (splash, caution, the title screen); the time and frames from the
//     title's first frame to the home's Waiting state.
// Each gives the child's CPU time (child_cpu_ms) beside the wall time.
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
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientMain.h"
#include "core/scenes/FadeTask.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "support/ChildClient.h"
#include "support/LocalServer.h"
#include "title_home/home/MainMenu.h"
#include "title_home/title/Title.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using Server = qelbench::LocalServer;

Server& TheServer() {
    static Server server("qel_bench_startup");
    return server;
}

std::vector<std::string> ClientArgs(const fs::path& data, int frames,
                                    const std::string& scene = "MainMenu") {
    Server& s = TheServer();
    return {"--headless", "--frames",   std::to_string(frames), "--seed",    "1",     "--scene",
            scene,        "--data-dir", data.string(),          "--api-url", s.Api(), "--asset-url",
            s.Asset()};
}

struct HomeReached {
    double seconds = -1;
    int frames = -1;
    double cpuSeconds = 0;  // the child's user and system time, to its exit
};

// A player's taps on the title, injected as the test harness injects them: down at the
// start of one frame, up at the start of the next, on the centre of the object's collider.
// It also notes the title's first frame and quits the client once the home waits.
class TitleRoad {
public:
    explicit TitleRoad(HomeReached& reached) : reached_(reached) {}
    void OnFrameStart() {
        if (upPending_) {
            eng::Input::Push(eng::InputEvent::Up(0, at_));
            upPending_ = false;
            return;
        }
        const std::string_view scene = eng::Scenes::ActiveName();
        if (titleFrame_ < 0 && scene == Qel::Title::kSceneName) {
            titleStart_ = Clock::now();
            titleFrame_ = eng::Time::FrameCount();
        }
        if (auto* home = eng::Scenes::ActiveRoot<Qel::MainMenu>();
            home && home->GetState() == Qel::MainMenu::Status::Waiting && titleFrame_ >= 0) {
            reached_.seconds = std::chrono::duration<double>(Clock::now() - titleStart_).count();
            reached_.frames = eng::Time::FrameCount() - titleFrame_;
            eng::Engine::Get().RequestQuit();
            return;
        }
        if (const char* target = TapTarget()) Tap(target);
    }

private:
    static const char* TapTarget() {
        auto* title = eng::Scenes::ActiveRoot<Qel::Title>();
        if (!title) return nullptr;
        using State = Qel::Title::State;
        switch (title->GetState()) {
            case State::SplashWindow:
            case State::Caution:
                return title->GetSplashTask() == Qel::Title::SplashTask::Wait
                           ? "OverUIRoot/Camera/TitleSprite/FullSizeButton"
                           : nullptr;
            case State::TitleWait: {
                Qel::FadeTask* fade = Qel::FadeTask::Instance();
                const char* start = "OverUIRoot/Camera/TitleSprite/Button1";
                eng::GameObject* button = eng::GameObject::FindByPath(start);
                return fade && fade->isShow() && button && button->ActiveInHierarchy() ? start
                                                                                       : nullptr;
            }
            default:
                return nullptr;
        }
    }
    void Tap(const char* path) {
        eng::GameObject* obj = eng::GameObject::FindByPath(path);
        const eng::Camera* camera = eng::Camera::Main();
        if (!obj || !camera) return;
        auto* box = obj->GetComponent<eng::BoxCollider2D>();
        at_ = camera->WorldToScreenPoint(box ? box->WorldCenter() : obj->Position());
        eng::Input::Push(eng::InputEvent::Down(0, at_));
        upPending_ = true;
    }
    HomeReached& reached_;
    bool upPending_ = false;
    eng::Vec2 at_;
    int titleFrame_ = -1;
    Clock::time_point titleStart_;
};

// Runs the client from scene in a child; watch fills in when the goal was reached.
HomeReached RunInChild(const fs::path& data, const std::string& scene,
                       const std::function<void(HomeReached&)>& watch) {
    double cpu = 0;
    HomeReached reached = qelbench::RunClientInChild(ClientArgs(data, 6000, scene), watch, &cpu);
    reached.cpuSeconds = cpu;
    return reached;
}

// The home's own start: from the process start to the home screen's first frame.
HomeReached RunInChild(const fs::path& data) {
    return RunInChild(data, "MainMenu", [](HomeReached& reached) {
        const auto start = Clock::now();
        eng::Log::AddSink([&reached, start](eng::LogLevel, std::string_view text) {
            if (reached.frames < 0 && text.find("home screen reached") != std::string_view::npos) {
                reached.seconds = std::chrono::duration<double>(Clock::now() - start).count();
                reached.frames = eng::Time::FrameCount();
                eng::Engine::Get().RequestQuit();
            }
        });
    });
}

// The title's road, driven by the player's taps.
HomeReached RunTitleInChild(const fs::path& data) {
    return RunInChild(data, Qel::Title::kSceneName, [](HomeReached& reached) {
        auto road = std::make_shared<TitleRoad>(reached);
        eng::Engine::Get().AddFrameStartHook([road] { road->OnFrameStart(); });
    });
}

// The wall time of one run of the executable, and its CPU time.
HomeReached RunExecutable(const fs::path& data, int frames) {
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
    HomeReached run;
    run.cpuSeconds = qelbench::WaitForCpu(pid);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.frames = frames;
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

// Each iteration one run (numbered from 1), timed by what the run measured itself; the
// frames of the last run and the mean CPU time of the child go in the counters.
void TimeRuns(benchmark::State& state, const std::function<HomeReached(int)>& run,
              const char* missed) {
    int iteration = 0, frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        const HomeReached r = run(++iteration);
        if (r.seconds < 0) {
            state.SkipWithError(missed);
            return;
        }
        state.SetIterationTime(r.seconds);
        frames = r.frames;
        cpu += r.cpuSeconds;
    }
    state.counters["frames"] = frames;
    if (state.iterations() > 0)
        state.counters["child_cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}

void BM_StartupToHomeInProcess(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    if (state.range(0) == 1) RunInChild(DataFor(state, 0));  // the account exists from here
    TimeRuns(
        state, [&](int iteration) { return RunInChild(DataFor(state, iteration)); },
        "the home screen was not reached");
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
    TimeRuns(
        state,
        [&](int iteration) {
            const fs::path data = state.range(0) == 1
                                      ? probe
                                      : TheServer().Dir() / ("wall" + std::to_string(iteration));
            return RunExecutable(data, r.frames);
        },
        "the client could not be started");
    state.SetLabel(state.range(0) == 1 ? "returning account" : "fresh account");
}
BENCHMARK(BM_StartupToHomeWall)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_TitleToHomeWaiting(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    // The player: registered by a first start, then past the tutorial on the server.
    const fs::path data = TheServer().Dir() / "title-returning";
    if (RunInChild(data).frames < 0 ||
        !TheServer().PostToNewestAccount("status={'maintutorial': '19'}")) {
        state.SkipWithError("the returning player could not be prepared");
        return;
    }
    TimeRuns(
        state, [&](int) { return RunTitleInChild(data); },
        "the home's Waiting was not reached from the title");
    state.SetLabel("returning player, title to home waiting");
}
BENCHMARK(BM_TitleToHomeWaiting)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
