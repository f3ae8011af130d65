// The stone lottery's result: a ten-draw's final screen (ten prize slots with their opened
// capsules, OK and Again, the sparkle emitting), stepped and drawn headless in the client
// against the local server. The scene is entered past the tutorial, the animation is started
// with ten sample monsters as soon as the list waits, and taps carry it to its final screen.
// The figure is the main thread's CPU time of one whole frame (logic and drawing), the mean
// over the measured frames; the counters give the heap allocations of the steadiest frame
// and the particles alive. The reference is the 500-widget frame of ui_widgets.cpp, run
// beside it:
//   bench_lottery_result_frame && bench_ui_widgets --benchmark_filter='BM_DrawWidgets/500'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/ui/Particles.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaPanelManager.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "support/AllocationCounter.h"
#include "support/ChildClient.h"
#include "support/CpuClock.h"
#include "support/FrameRuns.h"
#include "support/HomePlayer.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using State = Qel::GoldStoneGachaAnimState;

constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 300;
// Sample monsters of 5, 4, 3, 2 and 1 stars, twice over.
constexpr int kPrizes[] = {148, 80, 3, 2, 1, 148, 80, 3, 2, 1};

struct FrameRun {
    bool ok = false;
    int frames = 0;
    double cpuSeconds = 0;
    int particles = 0;
    long fewestAllocations = 0;
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_lottery_result");
    return server;
}

Qel::GachaPanelManager* Panels() {
    auto* gacha = eng::Scenes::ActiveRoot<Qel::Gacha>();
    return gacha && gacha->GetState() == Qel::Gacha::State::Waiting ? gacha->Panels() : nullptr;
}

// Watches the scene from the start of each frame: starts the animation once the list
// waits, taps until the final screen, warms up, then times whole frames.
class ResultFrames {
public:
    explicit ResultFrames(FrameRun& run) : run_(run) {}
    void OnFrameStart() {
        const double now = qelbench::CpuSeconds();
        const long allocations = qelbench::Allocations();
        if (measured_ > 0) {
            run_.cpuSeconds += now - last_;
            fewest_ = std::min(fewest_, allocations - lastAllocations_);
        }
        if (!AtFinalScreen()) {
            last_ = qelbench::CpuSeconds();
            lastAllocations_ = qelbench::Allocations();
            return;
        }
        if (++seen_ > kWarmFrames && ++measured_ > kMeasuredFrames) {
            run_.ok = true;
            run_.frames = kMeasuredFrames;
            run_.fewestAllocations = fewest_;
            eng::GameObject* sparkle = eng::GameObject::FindByPath(
                "OverUIRoot/Camera/GachaPanel/AnimationPanel/Camera03/Sparkle");
            auto* emitter = sparkle ? sparkle->GetComponent<eng::ui::ParticleEmitter>() : nullptr;
            run_.particles = emitter ? emitter->LiveCount() : 0;
            eng::Engine::Get().RequestQuit();
        }
        last_ = qelbench::CpuSeconds();
        lastAllocations_ = qelbench::Allocations();
    }

private:
    bool AtFinalScreen() {
        Qel::GachaPanelManager* panels = Panels();
        Qel::GoldStoneGachaAnimManager* anim = panels ? panels->Animation() : nullptr;
        if (!anim) return false;
        if (!started_) {
            if (panels->GetCurrentPhase() != Qel::GachaPanelManager::GachaPhase::Main) return false;
            Qel::GoldStoneGachaAnimManager::Prizes prizes;
            for (int id : kPrizes) {
                Qel::API::ResponseParam::GetItemListClass p;
                p.itemid = std::to_string(id);
                p.itemkind = "2";
                p.itemnum = "1";
                prizes.push_back(p);
            }
            anim->Initialize(prizes, false, nullptr, nullptr);
            anim->StartAnimation();
            started_ = true;
            return false;
        }
        if (anim->IsTransitionAnimation(State::Result)) return true;
        // A press one frame, its release the next.
        const eng::Vec2 centre{360, 620};
        eng::Input::Push(down_ ? eng::InputEvent::Up(0, centre) : eng::InputEvent::Down(0, centre));
        down_ = !down_;
        return false;
    }

    FrameRun& run_;
    bool started_ = false;
    bool down_ = false;
    int seen_ = 0, measured_ = 0;
    double last_ = 0;
    long lastAllocations_ = 0;
    long fewest_ = LONG_MAX;
};

void TimeResultFrames(FrameRun& run) {
    auto frames = std::make_shared<ResultFrames>(run);
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

void BM_LotteryTenDrawFinalScreenFrame(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / "player";
    if (!qelbench::PrepareHomePlayer(TheServer(), data,
                                     "status={'maintutorial': '19', 'subtutorial': '1' * 15}")) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    const auto last = qelbench::TimeFrameRuns<FrameRun>(
        state, kMeasuredFrames,
        [&] {
            return qelbench::RunSceneInChild<FrameRun>(TheServer(), "Gacha", data,
                                                       TimeResultFrames);
        },
        [](const FrameRun&) { return "the lottery did not reach its final screen"; });
    if (last) state.counters["particles"] = last->particles;
}
BENCHMARK(BM_LotteryTenDrawFinalScreenFrame)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
