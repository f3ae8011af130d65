// One home frame, stepped and drawn headless in the client as it runs against the local
// server: the mine with the party's 15 walkers (five monsters, 5 down to 1 per block
// level) and the two figures, the walkers attacking in turns so their effects play, the
// info column's banners, both timed item rows and the rental row. The account's item
// dates and rentals are set through the control endpoint before the home entry.
// The news shows once a run on entry, over the mine blurred behind it: the steady case has
// seen it already (the home as a player stays on it), the other keeps it open.
// The figure is the main thread's CPU time of one whole frame (logic and drawing), the
// mean over the measured frames; the counters say what the frames held. The reference is
// the 500-widget frame of ui_widgets.cpp, run beside it:
//   bench_home_frame && bench_ui_widgets --benchmark_filter='BM_DrawWidgets/500'
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientMain.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "support/CpuClock.h"
#include "support/HomePlayer.h"
#include "support/LocalServer.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineMonster.h"
#include "title_home/home/MineMonsterList.h"
#include "title_home/home/MinePanelManager.h"
#include "title_home/home/RemainingTimeLimit.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 300;
// Each walker not already attacking starts an attack this often, the walkers a few frames
// apart, so fire, splashes and walking mix as a player's taps make them.
constexpr int kAttackEvery = 45;

struct FrameRun {
    bool ok = false;
    int frames = 0;
    double cpuSeconds = 0;
    int walkers = 0;
    double effectsShown = 0;  // mean effect objects shown per measured frame
    int itemRows = 0;
    int rentalRows = 0;
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_home_frame");
    return server;
}

// Watches the home from the start of each frame: waits for its Waiting with the walkers
// loaded, warms up, then times whole frames from one frame start to the next.
class HomeFrames {
public:
    HomeFrames(FrameRun& run, bool newsSeen) : run_(run), newsSeen_(newsSeen) {}
    void OnFrameStart() {
        const double now = qelbench::CpuSeconds();
        if (newsSeen_)
            if (Qel::GlobalVariable* global = Qel::GlobalVariable::Instance())
                global->IsShowInfoView() = true;
        if (measured_ > 0) run_.cpuSeconds += now - last_;
        auto* home = eng::Scenes::ActiveRoot<Qel::MainMenu>();
        Qel::MineMonsterList* list = home && home->Mine() ? home->Mine()->MonsterList() : nullptr;
        if (!list || home->GetState() != Qel::MainMenu::Status::Waiting || !list->IsLoadEnd()) {
            last_ = qelbench::CpuSeconds();
            return;
        }
        ++seen_;
        const auto& walkers = list->Walkers();
        for (size_t i = 0; i < walkers.size(); ++i)
            if ((seen_ + static_cast<int>(i) * 3) % kAttackEvery == 0 &&
                !walkers[i]->IsAttackAnim())
                walkers[i]->AttackTo(0, 0);
        if (seen_ > kWarmFrames) {
            if (measured_ > 0)
                for (const auto& w : walkers)
                    for (const auto& eff : w->EffectObjects())
                        run_.effectsShown += eff->ActiveInHierarchy() ? 1 : 0;
            if (++measured_ > kMeasuredFrames) Finish(*home, walkers.size());
        }
        last_ = qelbench::CpuSeconds();
    }

private:
    void Finish(Qel::MainMenu& home, size_t walkers) {
        using Type = Qel::ItemDateManager::ItemDateType;
        run_.ok = true;
        run_.frames = kMeasuredFrames;
        run_.effectsShown /= kMeasuredFrames;
        run_.walkers = static_cast<int>(walkers);
        if (Qel::ItemDateManager* dates = home.ItemDates())
            for (Type t : {Type::DigImmediateCompletion, Type::DigRewardPlus})
                run_.itemRows += dates->Row(t)->GetMainObjectActive() ? 1 : 0;
        if (Qel::RemainingTimeLimit* rental = home.RentalTime())
            run_.rentalRows = static_cast<int>(rental->Rows().size());
        eng::Engine::Get().RequestQuit();
    }
    FrameRun& run_;
    bool newsSeen_;
    int seen_ = 0, measured_ = 0;
    double last_ = 0;
};

template <bool NewsSeen>
void TimeHomeFrames(FrameRun& run) {
    auto frames = std::make_shared<HomeFrames>(run, NewsSeen);
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

template <bool NewsSeen>
void HomeFrameCase(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / (NewsSeen ? "player" : "player_news");
    // Past the tutorial, both timed dig items running and two dig slots rented.
    const std::string fields =
        "status={'maintutorial': '19'}, state={'home': {"
        "'itemdates': {'digimmediatecompletiondate': at(90), 'digrewardplusdate': at(25)},"
        "'digexpandlist': [{'itemid': '31', 'rentaltime': at(180)},"
        "                  {'itemid': '32', 'rentaltime': at(2880)}]}}";
    if (!qelbench::PrepareHomePlayer(TheServer(), data, fields)) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    FrameRun last;
    double cpu = 0, effects = 0;
    for (auto _ : state) {
        last = qelbench::RunSceneInChild(TheServer(), "MainMenu", data, TimeHomeFrames<NewsSeen>);
        if (!last.ok) {
            state.SkipWithError("the home did not wait with its walkers");
            return;
        }
        state.SetIterationTime(last.cpuSeconds / last.frames);
        cpu += last.cpuSeconds / last.frames;
        effects += last.effectsShown;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["walkers"] = last.walkers;
    state.counters["item_rows"] = last.itemRows;
    state.counters["rental_rows"] = last.rentalRows;
    state.counters["effects_shown"] = effects / runs;
    state.counters["frame_cpu_ms"] = cpu * 1e3 / runs;
    state.SetLabel("CPU time of one frame, mean of " + std::to_string(kMeasuredFrames));
}
void BM_HomeFrameWithWalkersAndRows(benchmark::State& state) { HomeFrameCase<true>(state); }
void BM_HomeFrameUnderTheNews(benchmark::State& state) { HomeFrameCase<false>(state); }
BENCHMARK(BM_HomeFrameWithWalkersAndRows)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFrameUnderTheNews)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
