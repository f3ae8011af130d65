// One dig frame, stepped and drawn headless in the client as it runs against the local
// server: six slots counting down (the account's slots set through the control endpoint
// before the scene is entered), their timers changing once a second.
// The figure is the main thread's CPU time of one whole frame (logic and drawing), the
// mean over the measured frames; the counters give the heap allocations of the steadiest
// frame and the slots shown. The reference is the 500-widget frame of ui_widgets.cpp, run
// beside it:
//   bench_dig_frame && bench_ui_widgets --benchmark_filter='BM_DrawWidgets/500'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "dig/Dig.h"
#include "dig/DigMain.h"
#include "dig/DigPanelManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"
#include "support/DigClient.h"
#include "support/FrameRuns.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 300;

struct FrameRun {
    bool ok = false;
    int frames = 0;
    double cpuSeconds = 0;
    int slots = 0;
    long fewestAllocations = 0;
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_dig_frame");
    return server;
}

bool SlotsWaiting() {
    auto* dig = eng::Scenes::ActiveRoot<Qel::Dig>();
    Qel::DigMain* slots = dig && dig->Page() ? dig->Page()->MainPage() : nullptr;
    return dig && dig->GetState() == Qel::Dig::State::Waiting && slots &&
           slots->CheckPhase(Qel::DigMain::MainPhase::Wait);
}

// Watches the dig from the start of each frame: waits for its slots, warms up, then times
// whole frames from one frame start to the next.
class DigFrames {
public:
    explicit DigFrames(FrameRun& run) : run_(run) {}
    void OnFrameStart() {
        const double now = qelbench::CpuSeconds();
        const long allocations = qelbench::Allocations();
        if (measured_ > 0) {
            run_.cpuSeconds += now - last_;
            fewest_ = std::min(fewest_, allocations - lastAllocations_);
        }
        if (!SlotsWaiting()) {
            last_ = qelbench::CpuSeconds();
            lastAllocations_ = qelbench::Allocations();
            return;
        }
        if (++seen_ > kWarmFrames && ++measured_ > kMeasuredFrames) {
            run_.ok = true;
            run_.frames = kMeasuredFrames;
            run_.fewestAllocations = fewest_;
            run_.slots = eng::Scenes::ActiveRoot<Qel::Dig>()->Page()->MainPage()->SlotCount();
            eng::Engine::Get().RequestQuit();
        }
        last_ = qelbench::CpuSeconds();
        lastAllocations_ = qelbench::Allocations();
    }

private:
    FrameRun& run_;
    int seen_ = 0, measured_ = 0;
    double last_ = 0;
    long lastAllocations_ = 0;
    long fewest_ = LONG_MAX;
};

FrameRun RunSceneInChild(const fs::path& data, const char* scene, void (*watch)(FrameRun&)) {
    return qelbench::RunSceneInChild(TheServer(), data, scene, watch);
}

void TimeDigFrames(FrameRun& run) {
    auto frames = std::make_shared<DigFrames>(run);
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

// Six slots digging, ending 10 to 60 minutes from now.
std::string SixDigs() {
    std::string slots;
    for (int g = 1; g <= 6; ++g)
        slots += (g > 1 ? "," : "") + std::string("{'gridid': ") + std::to_string(g) +
                 ", 'expandtype': 1, 'rental_end': None, 'status': 'digging', 'end': at(" +
                 std::to_string(g * 10) +
                 "), 'heroes': [{'boxseq': '1', 'heroid': 1}], 'rank': 'C', 'grade': 2, "
                 "'skillkind': 0, 'skillid': 0, 'recipe': 0, 'timeitem': 0, "
                 "'shortening': None, 'rewardup': None}";
    return "status={'maintutorial': '19', 'subtutorial': '1' * 15}, state={'dig': {'slots': [" +
           slots + "], 'next_digseq': 7}}";
}

void BM_DigFrameWithSixSlotsCountingDown(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / "player";
    if (!RunSceneInChild(data, "MainMenu", qelbench::QuitOnHome<FrameRun>).ok ||
        !TheServer().PostToNewestAccount(SixDigs())) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    const auto last = qelbench::TimeFrameRuns<FrameRun>(
        state, kMeasuredFrames, [&] { return RunSceneInChild(data, "Dig", TimeDigFrames); },
        [](const FrameRun&) { return "the dig did not wait with its slots"; });
    if (last) state.counters["slots"] = last->slots;
}
BENCHMARK(BM_DigFrameWithSixSlotsCountingDown)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
