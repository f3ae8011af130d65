// Every screen of the monster room and its growth screens at rest, in the client as it runs
// against the local server: the home's mine walking blurred behind the room, the room opened
// from the home, the screen entered as its menu entry enters it (the conversion from the box,
// as its button does), then, once its fades are over, frames timed while nobody touches it.
// The player is past every lesson, with the sample box (the party and every kind of entry).
// Each case reports the mean frame (over its three runs, and the fastest and middle run's),
// the worst one, and the slowest 1 % (the mean of the three slowest of 300), in the main
// thread's CPU time from one frame's start to the next. QEL_BENCH_WHOLE_FRAMES=1 draws every
// frame whole, as the renderer did before it kept its frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/SceneDrawer.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "support/CpuClock.h"
#include "support/HomePlayer.h"
#include "support/LocalServer.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineMonsterList.h"
#include "title_home/home/MinePanelManager.h"

namespace {

namespace fs = std::filesystem;
using P = Qel::MaouRoomPhase;

constexpr int kWarmFrames = 45;  // the screen's cross-fade and the first showing of its cells
constexpr int kMeasuredFrames = 300;
constexpr int kSlowest = 3;  // 1 % of the frames measured

struct ScreenRun {
    bool ok = false;
    int frames = 0;
    double cpuSeconds = 0;
    double worst = 0;
    std::array<double, kSlowest> slowest{};
    int phase = -1;  // where a failed run stood
    int stage = 0, home = -1, menu = -1;
    double redrawn = 0;  // the share of the output drawn again, summed over the frames
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_monster_room_screens");
    return server;
}

// The screen a case times: the phase its entry sets and the one it rests in; fromBox enters
// it from the box screen, as the conversion's button does.
struct Screen {
    P enter;
    P rest;
    bool fromBox = false;
};

// The screen of the case running in this child; set before the client starts.
Screen& Target() {
    static Screen screen{};
    return screen;
}

// Drives the home from the start of each frame: the room opened once the mine walks, the
// screen entered once the room's menu list stands, and whole frames timed once it rests.
class ScreenFrames {
public:
    explicit ScreenFrames(ScreenRun& run) : run_(run) {}
    void OnFrameStart() {
        const double now = qelbench::CpuSeconds();
        if (measured_ > 0) Count(now - last_);
        Step();
        last_ = qelbench::CpuSeconds();
    }

private:
    void Count(double seconds) {
        if (eng::SceneDrawer* drawer = eng::SceneDrawer::Current()) {
            const eng::Renderer& r = drawer->GetRenderer();
            run_.redrawn += static_cast<double>(r.LastRedrawnPixels()) /
                            (static_cast<double>(r.OutputWidth()) * r.OutputHeight());
        }
        run_.cpuSeconds += seconds;
        run_.worst = std::max(run_.worst, seconds);
        auto smallest = std::min_element(run_.slowest.begin(), run_.slowest.end());
        if (seconds > *smallest) *smallest = seconds;
    }
    Qel::Room::MaouRoomPanelManager* Room() const {
        return eng::FindObjectOfType<Qel::Room::MaouRoomPanelManager>();
    }
    void Step() {
        using Home = Qel::MainMenu;
        auto* home = eng::Scenes::ActiveRoot<Home>();
        if (!home) return;
        Qel::Room::MaouRoomPanelManager* room = Room();
        if (room && room->Room()) run_.phase = static_cast<int>(room->Room()->GetPhase());
        run_.stage = static_cast<int>(stage_);
        run_.home = static_cast<int>(home->GetState());
        run_.menu = static_cast<int>(home->GetMenuType());
        switch (stage_) {
            case Stage::Mine: {
                // The news seen already: the home stays on the mine.
                if (Qel::GlobalVariable* global = Qel::GlobalVariable::Instance())
                    global->IsShowInfoView() = true;
                Qel::MineMonsterList* list = home->Mine() ? home->Mine()->MonsterList() : nullptr;
                if (home->GetState() != Home::Status::Waiting ||
                    home->GetMenuType() != Home::MenuType::Mine || !list || !list->IsLoadEnd())
                    return;
                if (Qel::GlobalVariable* global = Qel::GlobalVariable::Instance())
                    global->SetDispMenuMode(Qel::DispMenuMode::MaouRoom, 0);
                home->FadeOutMaouroom();
                stage_ = Stage::Opening;
                return;
            }
            case Stage::Opening:
                if (home->GetState() != Home::Status::Waiting ||
                    home->GetMenuType() != Home::MenuType::MaouRoom || !room || !room->IsMain() ||
                    room->CheckFadeAnime())
                    return;
                room->SetPhase(Target().fromBox ? P::MaouRoomPhaseBoxInit : Target().enter);
                stage_ = Target().fromBox ? Stage::Box : Stage::Entering;
                return;
            case Stage::Box:
                if (!room->Room()->CheckPhase(P::MaouRoomPhaseBox) || room->CheckFadeAnime())
                    return;
                room->Room()->SetPhase(Target().enter);
                stage_ = Stage::Entering;
                return;
            case Stage::Entering:
                if (!room->Room()->CheckPhase(Target().rest) || room->CheckFadeAnime()) return;
                stage_ = Stage::Resting;
                return;
            case Stage::Resting:
                if (!room->Room()->CheckPhase(Target().rest)) {
                    eng::Engine::Get().RequestQuit();  // it moved on by itself: not at rest
                    return;
                }
                if (++rested_ <= kWarmFrames) return;
                if (++measured_ > kMeasuredFrames) {
                    run_.ok = true;
                    run_.frames = kMeasuredFrames;
                    eng::Engine::Get().RequestQuit();
                }
                return;
        }
    }
    enum class Stage { Mine, Opening, Box, Entering, Resting };
    ScreenRun& run_;
    Stage stage_ = Stage::Mine;
    int rested_ = 0, measured_ = 0;
    double last_ = 0;
};

void WatchScreen(ScreenRun& run) {
    // QEL_BENCH_WHOLE_FRAMES=1 draws every frame whole, as before frames were kept.
    if (const char* whole = std::getenv("QEL_BENCH_WHOLE_FRAMES"); whole && *whole == '1')
        eng::Engine::Get().AddFrameStartHook([] {
            if (eng::SceneDrawer* drawer = eng::SceneDrawer::Current())
                drawer->GetRenderer().SetRetainFrames(false);
        });
    auto frames = std::make_shared<ScreenFrames>(run);
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

const fs::path* PreparedPlayer() {
    static const fs::path data = TheServer().Dir() / "player";
    static const bool ok = [] {
        // Past the tutorial and every lesson of the room, with every kind of box entry.
        return TheServer().PostControl("settings", "{'sample_account': True}") &&
               qelbench::PrepareHomePlayer(
                   TheServer(), data,
                   "status={'maintutorial': '19', 'subtutorial': '" + std::string(15, '1') + "'}");
    }();
    return ok ? &data : nullptr;
}

void ScreenCase(benchmark::State& state, Screen screen) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path* data = PreparedPlayer();
    if (!data) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    Target() = screen;
    double cpu = 0, worst = 0, slowest = 0, redrawn = 0;
    std::vector<double> means;
    for (auto _ : state) {
        const ScreenRun run =
            qelbench::RunSceneInChild(TheServer(), "MainMenu", *data, WatchScreen);
        if (!run.ok) {
            state.SkipWithError(("the screen did not rest (room phase " +
                                 std::to_string(run.phase) + ", stage " +
                                 std::to_string(run.stage) + ", home " + std::to_string(run.home) +
                                 "/" + std::to_string(run.menu) + ")")
                                    .c_str());
            return;
        }
        const double mean = run.cpuSeconds / run.frames;
        state.SetIterationTime(mean);
        cpu += mean;
        means.push_back(mean);
        redrawn += run.redrawn / run.frames;
        worst = std::max(worst, run.worst);
        double sum = 0;
        for (double s : run.slowest) sum += s;
        slowest = std::max(slowest, sum / kSlowest);
    }
    const double runs = static_cast<double>(state.iterations());
    std::sort(means.begin(), means.end());
    state.counters["mean_frame_ms"] = cpu * 1e3 / runs;
    // Each run's mean frame: the fastest and the middle one.
    state.counters["min_run_ms"] = means.front() * 1e3;
    state.counters["median_run_ms"] = means[means.size() / 2] * 1e3;
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["slowest_1pc_ms"] = slowest * 1e3;
    state.counters["redrawn_share"] = redrawn / runs;
    state.SetLabel("CPU time of one frame at rest, mean of " + std::to_string(kMeasuredFrames));
}

#define QEL_ROOM_SCREEN(name, ...)                       \
    void BM_RoomAtRest_##name(benchmark::State& state) { \
        ScreenCase(state, __VA_ARGS__);                  \
    }                                                    \
    BENCHMARK(BM_RoomAtRest_##name)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond)

QEL_ROOM_SCREEN(Box, {P::MaouRoomPhaseBoxInit, P::MaouRoomPhaseBox});
QEL_ROOM_SCREEN(PartyEditor, {P::MaouRoomPhaseEditInit, P::MaouRoomPhaseEdit});
QEL_ROOM_SCREEN(Composition, {P::MaouRoomPhaseComposeMonsterInit, P::MaouRoomPhaseComposeMonster});
QEL_ROOM_SCREEN(Evolution, {P::MaouRoomPhaseEvolveBoxInit, P::MaouRoomPhaseEvolveBox});
QEL_ROOM_SCREEN(SkillInheritance,
                {P::MaouRoomPhaseSkillComposeMonsterInit, P::MaouRoomPhaseSkillComposeMonster});
QEL_ROOM_SCREEN(Conversion,
                {P::MaouRoomPhaseBoxChangePowerInit, P::MaouRoomPhaseBoxChangePower, true});
QEL_ROOM_SCREEN(MonsterBook, {P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseMonsterBook});
QEL_ROOM_SCREEN(HeroBook, {P::MaouRoomPhaseHeroBookInit, P::MaouRoomPhaseHeroBook});
QEL_ROOM_SCREEN(RecipeBook, {P::MaouRoomPhaseRecipeInit, P::MaouRoomPhaseRecipe});

}  // namespace
