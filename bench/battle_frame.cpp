// A whole battle frame as the player runs it: the scene "Puzzle" built as the battle tests
// build it (sample tables, stage 1-1, a roster of three heroes, the battle's own hero field
// and board), then the engine's logic step (update_ms) and the software draw of the whole
// screen at 720x1240 (draw_ms), in CPU time. Two loads:
//  - target: the board of 42 blocks, three heroes, five monsters and their effects, beside
//    the goals of 0.5 ms update and 4 ms draw;
//  - busy: every block animating and marked, the hero attacking, the 150 monster slots with
//    a few dozen active, every combo label showing, slide ghosts, the gauge counting down;
//    update plus draw must fit one frame at 30 frames a second (33.3 ms).
// Each carries the full-frame copy measured in the same process (copy_ms, x_copy), heap
// allocations per frame, and the process's resident memory in the battle (rss_mb, against
// 150 MB; peak_rss_mb is the high-water mark of the whole run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/battlesetup/BattleSetup.h"
#include "battle/heroes/DungeonHero.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "core/libdef.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiComponents.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleBlock.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"
#include "support/FrameCopy.h"

namespace {

using Qel::Battle::DungeonMonsterList;
using Qel::Battle::EndlessDungeon;
using Qel::Battle::EndlessMain;
using Qel::Puzzle::PuzzleBase;
using Qel::Puzzle::PuzzleBlock;
using PuzzleState = Qel::Puzzle::PuzzleMain::PuzzleState;

// kB of a /proc/self/status line ("VmRSS", "VmHWM"), in MB.
double StatusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

// The battle in process, in its game state, drawn to a headless software screen.
class Battle {
public:
    Battle()
        : dir_(std::filesystem::temp_directory_path() /
               ("qel_bench_battle_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~Battle() {
        Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // False when the battle did not reach its game state.
    bool Start() {
        Close();
        eng::ResetProcessState();
        eng::Layouts::ClearCache();
        eng::Random::Seed(eng::Random::kDefaultSeed);
        Qel::libdef::SeedRandom(7);
        eng::ui::RegisterUiComponents();
        drawer_ = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
        const auto setup = Qel::App::SetUpClientProcess({.dataFolder = dir_});
        if (!setup.tableFailures.empty() || !setup.globalInstanceMade) return false;
        Qel::App::SetUpBattle({});
        if (!Qel::App::LoadBattleScene()) return false;
        for (int i = 0; i < 900 && !Running(); ++i) Qel::App::StepReading();
        if (!Running()) return false;
        main_ = Qel::App::RunningBattle();
        field_ = main_->GetDungeon();
        board_ = main_->GetPuzzleBase();
        grid_ = field_->MonsterGrid();
        for (int i = 0; i < 30 && !field_->IsMonsterListLoaded(); ++i) Qel::App::StepReading();
        return board_ && grid_ && field_->IsMonsterListLoaded();
    }
    bool Running() const {
        EndlessMain* main = Qel::App::RunningBattle();
        return main && main->GetDungeon() && main->State() == PuzzleState::PuzzleStateGame;
    }
    void Close() {
        main_ = nullptr;
        field_ = nullptr;
        board_ = nullptr;
        grid_ = nullptr;
        eng::ResetProcessState();
        drawer_.reset();
    }

    // A group of size blocks of the level's type united at a cell: its monsters are born.
    void Unite(int size, int level) {
        PuzzleBlock* block = board_->GetBlock(3, 1);
        if (!block) return;
        block->setType(static_cast<Qel::BlockType>(Qel::BlockTypeLevel1 + level));
        main_->HandleDeleteBlock(block, size);
    }
    // Monsters alive and asked for since the field's last frame.
    int Monsters() const { return grid_->AliveCount() + static_cast<int>(field_->Births().size()); }

    EndlessMain* main_ = nullptr;
    EndlessDungeon* field_ = nullptr;
    PuzzleBase* board_ = nullptr;
    DungeonMonsterList* grid_ = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<eng::SceneDrawer> drawer_;
};

// What a load does before each frame's step (not timed).
using Drive = void (*)(Battle&, long frame);

void DriveTarget(Battle& b, long frame) {
    // A group of n + 2 blocks brings n monsters; the hero strikes them down as they come.
    if (const int missing = 5 - b.grid_->AliveCount(); frame % 10 == 0 && missing > 0)
        b.Unite(missing + 2, static_cast<int>(frame / 10 % 4));
}

void DriveBusy(Battle& b, long frame) {
    if (frame % 5 == 0 && b.Monsters() < 36) b.Unite(10, static_cast<int>(frame / 5 % 4));
    const PuzzleBlock* previous = nullptr;
    int ghosts = 0;
    for (const auto& column : b.board_->GetBlockColumnList())
        for (int r = 0; r < column->Count(); ++r) {
            PuzzleBlock* block = column->Get(r);
            if (frame == 0) {
                block->BeginTargetEffect();
                block->SetBarrier(true);
                block->setIsNutrient(true);
            }
            if (frame % 10 == 0) block->BeginClashEffect();
            if (frame % 16 == 0) block->BeginChangeEffect(0.f, 0.f);
            if (frame % 12 == 0 && previous && ghosts < 15) {
                b.board_->BeginSlideEffect(*block, *previous);
                ++ghosts;
            }
            previous = block;
        }
    int showing = 0;
    for (const auto& label : b.main_->ComboLabels()) showing += label && label->IsDraw ? 1 : 0;
    if (Qel::Puzzle::PuzzleBlock* block = b.board_->GetBlock(3, 2)) {
        const eng::Vec2 centre{block->Owner().LocalPosition().x, block->Owner().LocalPosition().y};
        for (int i = showing; i < Qel::Puzzle::PuzzleMain::kComboLabelNum; ++i)
            b.main_->BeginComboEffect(*block, static_cast<int>(frame % 99) + 1,
                                      centre - eng::Vec2{100, 0}, centre + eng::Vec2{100, 0},
                                      i % 5);
    }
    // A small hit every ten frames keeps the gauge counting down.
    if (frame % 10 == 0 && b.field_->getHitPoint() > 1)
        b.field_->DamageHero(b.board_->GetMonsterId(0), 1, false, 0, false, 0);
    if (auto* hero = b.field_->Hero();
        hero && hero->State() == Qel::Battle::HeroStateWait && b.grid_->AliveCount() > 0)
        hero->BeginAttack(Qel::Battle::HeroAttackDown, b.field_);
}

void RunBattle(benchmark::State& state, Drive drive, double updateGoalMs, double drawGoalMs) {
    Battle b;
    if (!b.Start()) {
        state.SkipWithError("the battle did not reach its game state");
        return;
    }
    long frame = 0;
    for (; frame < 60; ++frame) {  // the load comes up; sheets and glyphs are made once
        drive(b, frame);
        eng::Engine::Get().Step();
    }
    double updating = 0, drawing = 0, monsters = 0;
    long frames = 0, restarts = 0, allocations = 0;
    for (auto _ : state) {
        if (!b.Running()) {  // a battle that ended (time or hero) is begun again, untimed
            state.PauseTiming();
            ++restarts;
            if (!b.Start()) {
                state.SkipWithError("the battle did not restart");
                break;
            }
            state.ResumeTiming();
        }
        drive(b, frame++);
        const long before = qelbench::Allocations();
        const double start = qelbench::CpuSeconds();
        eng::Engine::Get().StepLogic();
        const double stepped = qelbench::CpuSeconds();
        eng::Engine::Get().Draw();
        benchmark::ClobberMemory();
        const double drawn = qelbench::CpuSeconds();
        allocations += qelbench::Allocations() - before;
        updating += stepped - start;
        drawing += drawn - stepped;
        state.SetIterationTime(drawn - start);
        monsters += b.grid_ ? b.grid_->AliveCount() : 0;
        ++frames;
    }
    if (!frames) return;
    const double update = updating * 1e3 / frames, draw = drawing * 1e3 / frames;
    const double copy = qelbench::FrameCopyMs();
    state.counters["update_ms"] = update;
    state.counters["draw_ms"] = draw;
    state.counters["frame_ms"] = update + draw;
    if (updateGoalMs > 0) state.counters["update_goal_ms"] = updateGoalMs;
    if (drawGoalMs > 0) state.counters["draw_goal_ms"] = drawGoalMs;
    state.counters["frame_goal_ms"] = 1000.0 / 30.0;
    state.counters["copy_ms"] = copy;
    state.counters["x_copy"] = (update + draw) / copy;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["monsters_alive"] = monsters / frames;
    state.counters["monster_slots"] =
        DungeonMonsterList::kLevels * static_cast<double>(EndlessDungeon::s_monsterNum);
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["rss_mb"] = StatusMb("VmRSS");
    state.counters["peak_rss_mb"] = StatusMb("VmHWM");
    state.counters["rss_goal_mb"] = 150;
}

void BM_BattleFrameTarget(benchmark::State& state) {
    RunBattle(state, DriveTarget, 0.5, 4.0);
}
BENCHMARK(BM_BattleFrameTarget)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleFrameBusy(benchmark::State& state) {
    RunBattle(state, DriveBusy, 0, 0);
}
BENCHMARK(BM_BattleFrameBusy)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
