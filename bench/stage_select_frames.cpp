// Frames of the stage selection, stepped and drawn headless in the client against the local
// server, as the home's frame is timed (bench/home_frame.cpp): a player past the tutorial
// comes back to the stage list of the land's first dungeon (the scene's entry from a
// battle), and the figure is the CPU time of one whole frame (logic and drawing) while the
// list waits; the party choice is the same with the list's top stage chosen, timed while
// the party panel waits. The counters say what the screens held.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/savedata/GlobalVariable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/Dungeon.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageManager.h"
#include "support/CpuClock.h"
#include "support/HomePlayer.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using State = Qel::Dungeon::State;

constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 300;

struct FrameRun {
    bool ok = false;
    int frames = 0;
    double cpuSeconds = 0;
    int stages = 0;      // entries in the stage list
    int lastState = -1;  // the scene's last state, for a run that did not get there
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_stage_select");
    return server;
}

// Watches the scene from the start of each frame: enters it at the stage list, chooses the
// top stage when the party choice is timed, and times whole frames from one frame start to
// the next once the timed screen waits.
class SelectFrames {
public:
    SelectFrames(FrameRun& run, bool party) : run_(run), party_(party) {}
    void OnFrameStart() {
        const double now = qelbench::CpuSeconds();
        if (measured_ > 0) run_.cpuSeconds += now - last_;
        last_ = now;
        auto* scene = eng::Scenes::ActiveRoot<Qel::Dungeon>();
        if (!scene) return;
        const State state = scene->GetState();
        run_.lastState = static_cast<int>(state);
        if (state == State::None || state == State::WorldDownload) {
            // Back from a battle in the first dungeon: the list opens at once.
            Qel::PuzzleStartData::LandNo = 0;
            Qel::PuzzleStartData::DungeonNo = 0;
            if (Qel::GlobalVariable* global = Qel::GlobalVariable::Instance())
                global->SetDispDungeonMenuMode(Qel::DispDungeonMenuMode::LastStage);
            return;
        }
        if (!stages_) stages_ = eng::FindObjectOfType<Qel::StageManager>();
        Qel::StageManager* stages = stages_.Get();
        if (!stages) return;
        if (party_ && state == State::StageSelect && stages->IsAnimeEnd() &&
            !stages->Items().empty() && !chosen_) {
            chosen_ = true;
            stages->Items().front()->OnClick();
        }
        const bool waiting = party_ ? state == State::PartySelect && scene->PartyPanel() &&
                                          scene->PartyPanel()->IsWaiting()
                                    : state == State::StageSelect && stages->IsAnimeEnd();
        if (!waiting) return;
        if (++seen_ <= kWarmFrames) return;
        if (++measured_ > kMeasuredFrames) {
            run_.ok = true;
            run_.frames = kMeasuredFrames;
            run_.stages = static_cast<int>(stages->Items().size());
            eng::Engine::Get().RequestQuit();
        }
        last_ = qelbench::CpuSeconds();
    }

private:
    FrameRun& run_;
    bool party_;
    eng::Ref<Qel::StageManager> stages_;
    bool chosen_ = false;
    int seen_ = 0, measured_ = 0;
    double last_ = 0;
};

template <bool Party>
void TimeFrames(FrameRun& run) {
    auto frames = std::make_shared<SelectFrames>(run, Party);
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

template <bool Party>
void RunSelectFrames(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / (Party ? "party" : "stages");
    if (!qelbench::PrepareHomePlayer(TheServer(), data, "status={'maintutorial': '19'}")) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    FrameRun last;
    double cpu = 0;
    for (auto _ : state) {
        last = qelbench::RunSceneInChild(TheServer(), Qel::Dungeon::kSceneName, data,
                                        TimeFrames<Party>);
        if (!last.ok) {
            state.SkipWithError(
                ("the screen did not wait; the scene's state " + std::to_string(last.lastState))
                    .c_str());
            return;
        }
        state.SetIterationTime(last.cpuSeconds / last.frames);
        cpu += last.cpuSeconds / last.frames;
    }
    state.counters["stages"] = last.stages;
    state.counters["frame_cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel("CPU time of one frame, mean of " + std::to_string(kMeasuredFrames));
}

void BM_StageListFrame(benchmark::State& state) {
    RunSelectFrames<false>(state);
}
BENCHMARK(BM_StageListFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PartyChoiceFrame(benchmark::State& state) {
    RunSelectFrames<true>(state);
}
BENCHMARK(BM_PartyChoiceFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
