// The stone lottery's result: a ten-draw's final screen (ten prize slots with their opened
// capsules, OK and Again, the sparkle emitting), stepped and drawn headless in the client
// against the local server. The scene is entered past the tutorial, the animation is started
// with ten sample monsters as soon as the list waits, and taps carry it to its final screen.
// The figure is the main thread's CPU time of one whole frame (logic and drawing), the mean
// over the measured frames; the counters give the heap allocations of the steadiest frame,
// the particles alive, and the animation's own frames (the busiest moment: capsules opening,
// tapped as fast as it goes on, or each left to play before the next tap), mean and worst.
// The reference is the 500-widget frame of ui_widgets.cpp, run beside it:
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
    // The frames from the animation's start to its final screen.
    int animationFrames = 0;
    double animationSeconds = 0;
    double worstAnimationFrame = 0;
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
    // tapEvery: the frames between a tap's press and the next one; 2 taps as fast as the
    // animation takes them, more lets each capsule play its look before the next tap.
    ResultFrames(FrameRun& run, int tapEvery) : run_(run), tapEvery_(std::max(2, tapEvery)) {}
    void OnFrameStart() {
        const double now = qelbench::CpuSeconds();
        const long allocations = qelbench::Allocations();
        if (animating_) {
            const double frame = now - last_;
            ++run_.animationFrames;
            run_.animationSeconds += frame;
            run_.worstAnimationFrame = std::max(run_.worstAnimationFrame, frame);
        }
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
            started_ = animating_ = true;
            return false;
        }
        if (anim->IsTransitionAnimation(State::Result)) {
            animating_ = false;
            return true;
        }
        // A press, its release the next frame, then the frames until the next press.
        const eng::Vec2 centre{360, 620};
        const int at = tapFrame_++ % tapEvery_;
        if (at == 0) eng::Input::Push(eng::InputEvent::Down(0, centre));
        if (at == 1) eng::Input::Push(eng::InputEvent::Up(0, centre));
        return false;
    }

    FrameRun& run_;
    const int tapEvery_;
    bool started_ = false, animating_ = false;
    int tapFrame_ = 0;
    int seen_ = 0, measured_ = 0;
    double last_ = 0;
    long lastAllocations_ = 0;
    long fewest_ = LONG_MAX;
};

// The frames between taps of the run about to start; the child is forked with it.
int gTapEvery = 2;

void TimeResultFrames(FrameRun& run) {
    auto frames = std::make_shared<ResultFrames>(run, gTapEvery);
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

// Argument: the frames between taps (see ResultFrames); the counters add the animation's
// frames, their mean and the worst of them over the runs.
void BM_LotteryTenDrawFinalScreenFrame(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / "player";
    // One player for every case: the account is registered once.
    static const bool prepared = qelbench::PrepareHomePlayer(
        TheServer(), data, "status={'maintutorial': '19', 'subtutorial': '1' * 15}");
    if (!prepared) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    gTapEvery = static_cast<int>(state.range(0));
    double animationSeconds = 0, worst = 0;
    long animationFrames = 0;
    const auto last = qelbench::TimeFrameRuns<FrameRun>(
        state, kMeasuredFrames,
        [&] {
            return qelbench::RunSceneInChild<FrameRun>(TheServer(), "Gacha", data,
                                                       TimeResultFrames);
        },
        [](const FrameRun&) { return "the lottery did not reach its final screen"; },
        [&](const FrameRun& run) {
            animationSeconds += run.animationSeconds;
            animationFrames += run.animationFrames;
            worst = std::max(worst, run.worstAnimationFrame);
        });
    if (!last) return;
    state.counters["particles"] = last->particles;
    state.counters["animation_frames"] = last->animationFrames;
    state.counters["animation_mean_ms"] =
        animationFrames ? animationSeconds * 1e3 / static_cast<double>(animationFrames) : 0.0;
    state.counters["animation_worst_ms"] = worst * 1e3;
}
BENCHMARK(BM_LotteryTenDrawFinalScreenFrame)
    ->Arg(2)
    ->Arg(45)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
