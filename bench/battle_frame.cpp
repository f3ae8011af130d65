// A whole battle frame as the player runs it: the scene "Puzzle" built as the battle tests
// build it (sample tables, stage 1-1, a roster of three heroes, the battle's own hero field
// and board), its monster and hero art out of the content pack's bundles (fetched from a
// bundle cache filled beforehand, as a returning player's is), then the engine's logic step
// with the player's moves of that frame (update_ms: the unions and the births they bring
// are inside it) and the software draw of the whole screen at 720x1240 (draw_ms), in CPU
// time. The battle does not end: the first hero stands with more hit points than any run
// takes, and the clock is wound back before it runs out. One case per moment:
//  - steady: the board, three heroes, five monsters and their effects;
//  - fever: fevers one after the other, each from its first frame (the start animation);
//  - cascade: chains of eight unions a frame apart, their combo labels and births;
//  - cutin: a monster skill's cut-in again and again;
//  - busy: every block animating and marked, the 150 monster slots with a few dozen active,
//    every combo label showing, slide ghosts: update plus draw must fit 33.3 ms.
// Each reports update, draw and whole frame as mean, p99 and max (goals 0.5 ms update and
// 4 ms draw, worst frame 8 ms), heap allocations a frame (goal 50 for steady), and resident
// memory in the battle (rss_mb, against 150 MB; peak_rss_mb is the run's high-water mark).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/battlesetup/BattleSetup.h"
#include "battle/heroes/DungeonHero.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "core/assets/AssetBundleManager.h"
#include "core/libdef.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiComponents.h"
#include "platform/BundleCache.h"
#include "platform/BundleManifest.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"
#include "support/FrameCopy.h"

namespace {

namespace fs = std::filesystem;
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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The content pack's manifest for the bundle manager, and every bundle it lists put in the
// bundle cache, so the battle's pictures load as they do for a player who has them.
bool AdoptContentBundles(const fs::path& cacheFolder) {
    const fs::path bundles = fs::path(QEL_GENERATED_CONTENT_DIR) / "bundles";
    auto manifest = platform::BundleManifest::Parse(ReadFile(bundles / "Android"));
    Qel::AssetBundleManager* manager = Qel::AssetBundleManager::Instance();
    if (!manifest.ok() || !manager) return false;
    platform::BundleCache cache(cacheFolder);
    for (const auto& [name, info] : manifest.value().bundles) {
        if (cache.IsCached(name, 0)) continue;
        const std::string bytes = ReadFile(bundles / name);
        if (!cache.Store(name, 0, info.sha256, platform::AsBytes(bytes)).ok()) return false;
    }
    manager->SetCacheFolder(cacheFolder);
    manager->AdoptManifest(
        std::make_shared<const platform::BundleManifest>(std::move(manifest).value()));
    return true;
}

// The battle in process, in its game state, drawn to a headless software screen.
class Battle {
public:
    Battle() : dir_(fs::temp_directory_path() / ("qel_bench_battle_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~Battle() {
        Close();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // False when the battle did not reach its game state with its pictures.
    bool Start() {
        Close();
        eng::ResetProcessState();
        eng::Layouts::ClearCache();
        eng::Random::Seed(eng::Random::kDefaultSeed);
        Qel::libdef::SeedRandom(7);
        eng::ui::RegisterUiComponents();
        drawer_ = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
        const auto setup = Qel::App::SetUpClientProcess({.dataFolder = dir_ / "data"});
        if (!setup.tableFailures.empty() || !setup.globalInstanceMade) return false;
        if (!AdoptContentBundles(dir_ / "bundles")) return false;
        Qel::App::SetUpBattle({});
        if (!Qel::App::LoadBattleScene()) return false;
        for (int i = 0; i < 900 && !Running(); ++i) Qel::App::StepReading();
        if (!Running()) return false;
        main_ = Qel::App::RunningBattle();
        field_ = main_->GetDungeon();
        board_ = main_->GetPuzzleBase();
        grid_ = field_->MonsterGrid();
        for (int i = 0; i < 30 && !field_->IsMonsterListLoaded(); ++i) Qel::App::StepReading();
        // The first hero comes back with hit points no run of frames takes from him.
        field_->ResetHero(Qel::Domain::Hero::HeroTypeHero, main_->GetHeroIndex(), 100000000,
                          main_->GetHeroTurn());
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
    void Unite(int size, int level, int x = 3, int y = 1) {
        PuzzleBlock* block = board_->GetBlock(x, y);
        if (!block) return;
        block->setType(static_cast<Qel::BlockType>(Qel::BlockTypeLevel1 + level));
        main_->HandleDeleteBlock(block, size);
    }
    // Monsters alive and asked for since the field's last frame.
    int Monsters() const { return grid_->AliveCount() + static_cast<int>(field_->Births().size()); }
    // Not timed, before each frame: the battle is kept from its end.
    void KeepGoing() {
        if (main_->GetLeftTime() < 30000.f) main_->SetTime(0.f);
    }

    EndlessMain* main_ = nullptr;
    EndlessDungeon* field_ = nullptr;
    PuzzleBase* board_ = nullptr;
    DungeonMonsterList* grid_ = nullptr;

private:
    fs::path dir_;
    std::unique_ptr<eng::SceneDrawer> drawer_;
};

// The player's moves before each frame's step (timed with the step).
using Drive = void (*)(Battle&, long frame);

void DriveSteady(Battle& b, long frame) {
    // A group of n + 2 blocks brings n monsters; the hero strikes them down as they come.
    if (const int missing = 5 - b.grid_->AliveCount(); frame % 10 == 0 && missing > 0)
        b.Unite(missing + 2, static_cast<int>(frame / 10 % 4));
}

void DriveFever(Battle& b, long frame) {
    Qel::Puzzle::PuzzleFeverManager* fever = b.main_->FeverManager();
    if (fever && !fever->IsFever()) fever->BeginFever();
    DriveSteady(b, frame);
}

// Eight unions a frame apart, each a combo further, then a rest while the monsters come.
void DriveCascade(Battle& b, long frame) {
    if (Qel::Puzzle::PuzzleFeverManager* fever = b.main_->FeverManager())
        fever->SetFeverLock(true);
    const long step = frame % 40;
    if (step >= 8) return;
    const int x = static_cast<int>(step % PuzzleBase::kWidth);
    b.Unite(3 + static_cast<int>(step % 3), static_cast<int>(step % 4), x, 1 + static_cast<int>(step % 3));
    if (PuzzleBlock* block = b.board_->GetBlock(x, 2)) {
        const eng::Vec2 centre{block->Owner().LocalPosition().x, block->Owner().LocalPosition().y};
        b.main_->BeginComboEffect(*block, static_cast<int>(step) + 1, centre - eng::Vec2{60, 0},
                                  centre + eng::Vec2{60, 0}, static_cast<int>(step % 5));
    }
}

// The skill of level 0 started again as soon as the last one ends.
void DriveCutIn(Battle& b, long frame) {
    if (frame == 0) {
        std::array<std::string, 5> texts;
        texts[0] = "1,104,0";  // level 0 carries the skill that adds time
        if (auto* skills = Qel::Domain::Core::GlobalData::Instance().MonsterSkillEntity())
            skills->InitializeBlockType(texts);
    }
    if (!b.main_->IsSkill()) b.main_->StartSkill(0);
    DriveSteady(b, frame);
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

// Mean, 99th percentile and maximum of one figure over the frames, in ms.
void Report(benchmark::State& state, const std::string& name, std::vector<double> ms) {
    if (ms.empty()) return;
    double sum = 0;
    for (double v : ms) sum += v;
    std::sort(ms.begin(), ms.end());
    const size_t p99 = std::min(ms.size() - 1, ms.size() * 99 / 100);
    state.counters[name + "_ms"] = sum / static_cast<double>(ms.size());
    state.counters[name + "_p99_ms"] = ms[p99];
    state.counters[name + "_max_ms"] = ms.back();
}

void RunBattle(benchmark::State& state, Drive drive, double updateGoalMs, double drawGoalMs) {
    Battle b;
    if (!b.Start()) {
        state.SkipWithError("the battle did not reach its game state");
        return;
    }
    // The pictures arrive and the load comes up; sheets and glyphs are made once.
    Qel::AssetBundleManager* bundles = Qel::AssetBundleManager::Instance();
    long frame = 0;
    for (int quiet = 0; frame < 600 && quiet < 30; ++frame) {
        b.KeepGoing();
        drive(b, frame);
        eng::Engine::Get().Step();
        quiet = frame >= 60 && bundles && bundles->GetLoadStackNum() == 0 ? quiet + 1 : 0;
    }
    std::vector<double> updates, draws, frames;
    updates.reserve(1 << 16);
    draws.reserve(1 << 16);
    frames.reserve(1 << 16);
    double monsters = 0;
    long restarts = 0, allocations = 0, maxAllocations = 0;
    for (auto _ : state) {
        b.KeepGoing();
        if (!b.Running()) {  // a battle that ended anyway is begun again, untimed
            state.PauseTiming();
            ++restarts;


            if (!b.Start()) {
                state.SkipWithError("the battle did not restart");
                break;
            }
            state.ResumeTiming();
        }
        const long before = qelbench::Allocations();
        const double start = qelbench::CpuSeconds();
        drive(b, frame++);
        eng::Engine::Get().StepLogic();
        const double stepped = qelbench::CpuSeconds();
        eng::Engine::Get().Draw();
        benchmark::ClobberMemory();
        const double drawn = qelbench::CpuSeconds();
        const long made = qelbench::Allocations() - before;
        allocations += made;
        maxAllocations = std::max(maxAllocations, made);
        updates.push_back((stepped - start) * 1e3);
        draws.push_back((drawn - stepped) * 1e3);
        frames.push_back((drawn - start) * 1e3);
        state.SetIterationTime(drawn - start);
        monsters += b.grid_ ? b.grid_->AliveCount() : 0;
    }
    const auto n = static_cast<double>(frames.size());
    if (!n) return;
    Report(state, "update", updates);
    Report(state, "draw", draws);
    Report(state, "frame", frames);
    const double copy = qelbench::FrameCopyMs();
    if (updateGoalMs > 0) state.counters["update_goal_ms"] = updateGoalMs;
    if (drawGoalMs > 0) state.counters["draw_goal_ms"] = drawGoalMs;
    state.counters["copy_ms"] = copy;
    state.counters["x_copy"] = state.counters["frame_ms"] / copy;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocations_max"] = static_cast<double>(maxAllocations);
    state.counters["monsters_alive"] = monsters / n;
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["rss_mb"] = StatusMb("VmRSS");
    state.counters["peak_rss_mb"] = StatusMb("VmHWM");
}

void BM_BattleFrameSteady(benchmark::State& state) {
    RunBattle(state, DriveSteady, 0.5, 4.0);
}
BENCHMARK(BM_BattleFrameSteady)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleFrameFever(benchmark::State& state) {
    RunBattle(state, DriveFever, 0.5, 4.0);
}
BENCHMARK(BM_BattleFrameFever)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleFrameCascade(benchmark::State& state) {
    RunBattle(state, DriveCascade, 0.5, 4.0);
}
BENCHMARK(BM_BattleFrameCascade)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleFrameCutIn(benchmark::State& state) {
    RunBattle(state, DriveCutIn, 0.5, 4.0);
}
BENCHMARK(BM_BattleFrameCutIn)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleFrameBusy(benchmark::State& state) {
    RunBattle(state, DriveBusy, 0, 0);
}
BENCHMARK(BM_BattleFrameBusy)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
