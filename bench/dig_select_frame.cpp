// The dig's hero-team selection box, headless in the client as it runs against the local
// server: a box of 300 entries (heroes, monsters and items, set through the control endpoint
// before the scene is entered) opened from a free slot, then frames stepped and drawn while
// the box scrolls up and down. The figures are the main thread's CPU time of one whole frame
// (logic and drawing), the mean over the measured frames, the heap allocations of the
// steadiest frame, and the dearest frame of the build (100 cells bound per frame). The
// heroes-first order of 1,000 entries is timed in process. The reference is the 500-widget
// frame of ui_widgets.cpp, run beside it:
//   bench_dig_select_frame && bench_ui_widgets --benchmark_filter='BM_DrawWidgets/500'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dig/Dig.h"
#include "dig/DigMain.h"
#include "dig/DigPanelManager.h"
#include "dig/DigSelectBox.h"
#include "dig/DigSelectPage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"
#include "support/DigClient.h"
#include "support/FrameRuns.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using Phase = Qel::DigSelect::DigSelectPhase;

constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 300;
constexpr int kBoxEntries = 300;

struct FrameRun {
    bool ok = false;
    int frames = 0;
    double cpuSeconds = 0;
    double dearestBuildSeconds = 0;
    int cells = 0;
    long fewestAllocations = 0;
    // Where a run that failed stood: the selection's phase and the dig's state.
    int lastPhase = -1;
    int digState = -1;
    int maxDigState = -1;
    int maxPhase = -1;
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_dig_select_frame");
    return server;
}

Qel::DigPanelManager* Page() {
    auto* dig = eng::Scenes::ActiveRoot<Qel::Dig>();
    return dig && dig->GetState() == Qel::Dig::State::Waiting ? dig->Page() : nullptr;
}

// Watches the dig from the start of each frame: opens the selection of grid 1 once the
// slots wait, a card once the main page is up, then times whole frames in the box while it
// scrolls.
class SelectFrames {
public:
    explicit SelectFrames(FrameRun& run) : run_(run) {}
    void OnFrameStart() {
        const double now = qelbench::CpuSeconds();
        const long allocations = qelbench::Allocations();
        const double frame = now - last_;
        Qel::DigPanelManager* page = Page();
        Qel::DigSelectPage* select = page ? page->SelectPage() : nullptr;
        const Phase phase = select ? select->Flow().Phase() : Phase::None;
        if (lastPhase_ == Phase::UpdateBox || lastPhase_ == Phase::Loading)
            run_.dearestBuildSeconds = std::max(run_.dearestBuildSeconds, frame);
        lastPhase_ = phase;
        run_.lastPhase = static_cast<int>(phase);
        if (auto* dig = eng::Scenes::ActiveRoot<Qel::Dig>()) {
            run_.digState = static_cast<int>(dig->GetState());
            run_.maxDigState = std::max(run_.maxDigState, run_.digState);
        }
        run_.maxPhase = std::max(run_.maxPhase, run_.lastPhase);
        if (page && !opened_ && page->MainPage()->CheckPhase(Qel::DigMain::MainPhase::Wait)) {
            opened_ = true;
            page->InitGachaSelectData(1);
        } else if (select && phase == Phase::Main && !carded_) {
            carded_ = true;
            select->OnClickHeroSelect(0);
        } else if (select && phase == Phase::Box) {
            if (measured_ > 0) {
                run_.cpuSeconds += frame;
                fewest_ = std::min(fewest_, allocations - lastAllocations_);
            }
            if (++seen_ > kWarmFrames) ++measured_;
            Scroll(*select);
            if (measured_ > kMeasuredFrames) {
                run_.ok = true;
                run_.frames = kMeasuredFrames;
                run_.fewestAllocations = fewest_;
                run_.cells = select->CellCount();
                eng::Engine::Get().RequestQuit();
            }
        }
        last_ = qelbench::CpuSeconds();
        lastAllocations_ = qelbench::Allocations();
    }

private:
    // Up and down a few rows, a step each frame.
    void Scroll(Qel::DigSelectPage& select) {
        eng::GameObject* list = select.Owner().Find("BoxPage/ItemListPanel");
        auto* view = list ? list->GetComponent<eng::ui::ScrollView>() : nullptr;
        if (!view) return;
        const float step = (seen_ / 60) % 2 == 0 ? 8.f : -8.f;
        view->MoveRelative({0.f, step});
    }

    FrameRun& run_;
    Phase lastPhase_ = Phase::None;
    bool opened_ = false, carded_ = false;
    int seen_ = 0, measured_ = 0;
    double last_ = 0;
    long lastAllocations_ = 0;
    long fewest_ = LONG_MAX;
};

FrameRun RunSceneInChild(const fs::path& data, const char* scene, void (*watch)(FrameRun&)) {
    return qelbench::RunSceneInChild(TheServer(), data, scene, watch);
}

void TimeSelectFrames(FrameRun& run) {
    auto frames = std::make_shared<SelectFrames>(run);
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

// A box of 300: the party's five monsters first, then every third entry a hero and the
// rest monsters and baits, each with the fields a box entry carries; both slots free.
std::string ThreeHundredEntries() {
    return "status={'maintutorial': '19', 'subtutorial': '1' * 15}, state={'maxbox': '300', "
           "'box': [{'boxseq': str(i), 'boxkind': '2' if i <= 5 or i % 3 == 1 else ('1' if i "
           "% 3 == 0 else '3'), 'id': str(1 + i % 2), 'lv': '5', 'lvlimit': '10', 'exp': '0', "
           "'skilllv': '1', 'pskilllv': '1', 'plus': '0', 'plusexp': '0', 'favoriteflg': '0', "
           "'partyflg': '0', 'getdate': '0'} for i in range(1, " +
           std::to_string(kBoxEntries + 1) +
           ")], 'dig': {'slots': [{'gridid': 1, 'expandtype': 1, 'rental_end': None, "
           "'status': 'free'}, {'gridid': 2, 'expandtype': 1, 'rental_end': None, "
           "'status': 'free'}], 'next_digseq': 1}}";
}

void BM_DigSelectBoxScrollFrame(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / "player";
    if (!RunSceneInChild(data, "MainMenu", qelbench::QuitOnHome<FrameRun>).ok ||
        !TheServer().PostToNewestAccount(ThreeHundredEntries())) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    double build = 0;
    const auto last = qelbench::TimeFrameRuns<FrameRun>(
        state, kMeasuredFrames, [&] { return RunSceneInChild(data, "Dig", TimeSelectFrames); },
        [](const FrameRun& run) {
            return "the selection box did not open: phase " + std::to_string(run.lastPhase) +
                   ", dig state " + std::to_string(run.digState) + ", at most " +
                   std::to_string(run.maxPhase) + " and " + std::to_string(run.maxDigState);
        },
        [&](const FrameRun& run) { build = std::max(build, run.dearestBuildSeconds); });
    if (!last) return;
    state.counters["cells"] = last->cells;
    state.counters["dearest_build_frame_ms"] = build * 1e3;
}
BENCHMARK(BM_DigSelectBoxScrollFrame)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The heroes-first order of a box of 1,000 entries, every third a hero.
void BM_HeroesFirstOrderOf1000(benchmark::State& state) {
    std::vector<Qel::Domain::Box::BoxEntryModel> entries;
    for (int i = 0; i < 1000; ++i) {
        auto entry = std::make_shared<Qel::Domain::Box::BoxEntry>();
        entry->boxseq = std::to_string(i);
        entry->boxkind = i % 3 == 0 ? "1" : (i % 3 == 1 ? "2" : "3");
        entry->id = "1";
        entries.emplace_back(entry);
    }
    for (auto _ : state) benchmark::DoNotOptimize(Qel::DigSelectBox::HeroesFirstOrder(entries));
}
BENCHMARK(BM_HeroesFirstOrderOf1000)->Unit(benchmark::kMicrosecond);

}  // namespace
