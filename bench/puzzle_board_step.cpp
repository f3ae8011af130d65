// The board's frame step with all 42 blocks in motion, either every block shaking (held by
// the drop lock) or every block falling (the board dropped in again from 700 pixels above
// whenever it lands); a match pass over a board of runs with the frames that erase, promote
// and refill until it rests; the draw that pushes positions and colours to the widgets; and
// a frame with every block's effects and marks running (bursts, ghosts, blinks, twinkles,
// target marks, beams, barriers): time per frame and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/ClientServices.h"
#include "core/scenes/InputManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "support/AllocationCounter.h"

namespace {

using Qel::Puzzle::PuzzleBase;
using Qel::Puzzle::PuzzleMain;

constexpr float kFrameMs = 1000.f / 30.f;

struct Board {
    Board() {
        eng::Engine::Reset();
        eng::Resources::SetContentRoot(QEL_SOURCE_CONTENT_DIR);
        eng::Resources::SetGeneratedRoot(QEL_GENERATED_CONTENT_DIR);
        Qel::App::RegisterClientComponents();
        eng::GameObject::Create("Input")->AddComponent<Qel::InputManager>();
        panel = eng::GameObject::Create("BlockPanel");
        auto* effects =
            eng::GameObject::Create("Effects")->AddComponent<Qel::Puzzle::PuzzleEffectManager>();
        effects->Initialize(eng::GameObject::Create("effect", panel));
        board = std::make_unique<PuzzleBase>(&battle, PuzzleMain::kBoardX, PuzzleMain::kBoardY,
                                             nullptr, false);
        board->Initialize();
        board->InitPuzzle(panel);
        // Nutrient rolls need the monster tables; these figures are the board's alone.
        board->SetNutrient(false);
        board->SetEnable(true);
    }
    ~Board() {
        board.reset();
        eng::Engine::Reset();
    }
    // Every block 700 above its cell, falling.
    void DropIn() {
        for (const auto& column : board->GetBlockColumnList())
            for (int r = 0; r < column->Count(); ++r)
                column->Get(r)->setY(board->GetBlockPosY(r) + 700.f);
        board->DropBlockAll();
    }
    // Every block one row above its cell, shaking for as long as the drop lock holds.
    void ShakeAll() {
        board->SetBlockDropAllLock(true);
        for (const auto& column : board->GetBlockColumnList())
            for (int r = 0; r < column->Count(); ++r) {
                column->Get(r)->setY(board->GetBlockPosY(r) + 100.f);
                column->Get(r)->BeginShake(board->GetBlockPosY(r));
            }
    }

    // Survivors of a union rise one level, as the battle promotes them.
    struct Battle : PuzzleMain {
        void HandleChangeBlock(const std::vector<Qel::Puzzle::PuzzleBlock*>& list) override {
            PromoteSurvivors(list);
        }
    };
    // Column by column from the bottom: three Level1 under two Level3 in every column but
    // the last, so each row of three runs too and unions meet across columns.
    void TypeRuns() {
        for (size_t c = 0; c < board->GetBlockColumnList().size(); ++c) {
            const auto& column = board->GetBlockColumnList()[c];
            for (int r = 0; r < column->Count(); ++r) {
                const bool low = r < 3 && c % 3 != 2;
                column->Get(r)->setType(low ? Qel::BlockTypeLevel1 : Qel::BlockTypeLevel3);
            }
        }
    }
    bool Resting() const {
        if (board->MovingCount() != 0 || board->ShakingCount() != 0) return false;
        for (const auto& column : board->GetBlockColumnList())
            for (const auto* block : column->Blocks())
                if (block->getStat() != Qel::Puzzle::BlockStatNone ||
                    block->getType() != block->getNextType())
                    return false;
        return true;
    }

    Battle battle;
    eng::GameObject* panel = nullptr;
    std::unique_ptr<PuzzleBase> board;
};

void Report(benchmark::State& state, long frames, long before) {
    state.counters["allocations_per_frame"] = benchmark::Counter(
        frames ? static_cast<double>(qelbench::Allocations() - before) / frames : 0.0);
}

void BM_BoardStepAllShaking(benchmark::State& state) {
    Board b;
    b.ShakeAll();
    b.board->Update(kFrameMs, false);  // first-frame set-up outside the figures
    long frames = 0;
    const long before = qelbench::Allocations();
    for (auto _ : state) {
        b.board->Update(kFrameMs, false);
        ++frames;
    }
    Report(state, frames, before);
    state.counters["shaking"] = b.board->ShakingCount();
}
BENCHMARK(BM_BoardStepAllShaking);

void BM_BoardStepAllFalling(benchmark::State& state) {
    Board b;
    b.DropIn();
    b.board->Update(kFrameMs, false);
    long frames = 0;
    const long before = qelbench::Allocations();
    for (auto _ : state) {
        if (b.board->MovingCount() == 0) b.DropIn();
        b.board->Update(kFrameMs, false);
        ++frames;
    }
    Report(state, frames, before);
}
BENCHMARK(BM_BoardStepAllFalling);

// One iteration: a board of runs, the match pass, and every frame until the board rests.
void BM_BoardMatchPassUntilRest(benchmark::State& state) {
    Board b;
    b.board->DropBlockAll();
    for (int i = 0; i < 600 && (i == 0 || !b.Resting()); ++i) b.board->Update(kFrameMs, false);
    long frames = 0, passes = 0;
    const long before = qelbench::Allocations();
    for (auto _ : state) {
        b.TypeRuns();
        b.board->DeleteBlock();
        ++passes;
        for (int i = 0; i < 600 && (i == 0 || !b.Resting()); ++i) {
            b.board->Update(kFrameMs, false);
            ++frames;
        }
    }
    Report(state, frames, before);
    state.counters["frames_per_pass"] =
        benchmark::Counter(passes ? static_cast<double>(frames) / passes : 0.0);
    state.counters["combo_max"] = b.board->GetComboMaxCount();
}
BENCHMARK(BM_BoardMatchPassUntilRest);

void BM_BoardDraw(benchmark::State& state) {
    Board b;
    b.ShakeAll();
    b.board->Update(kFrameMs, false);
    b.board->Draw();
    long frames = 0;
    const long before = qelbench::Allocations();
    for (auto _ : state) {
        b.board->Update(kFrameMs, false);
        b.board->Draw();
        ++frames;
    }
    Report(state, frames, before);
}
BENCHMARK(BM_BoardDraw);

// Every block shaking with its nutrient blink, twinkles, target mark, barrier and a turning
// beam; bursts, union ghosts and slide ghosts begun again as they end.
void BM_BoardEffects(benchmark::State& state) {
    Board b;
    b.ShakeAll();
    Qel::Puzzle::PuzzleBlock* previous = nullptr;
    for (const auto& column : b.board->GetBlockColumnList())
        for (auto* block : column->Blocks()) {
            block->setIsNutrient(true);
            block->BeginTargetEffect();
            block->SetBarrier(true);
            previous = block;
        }
    auto restart = [&](int frame) {
        for (const auto& column : b.board->GetBlockColumnList())
            for (auto* block : column->Blocks()) {
                if (frame % 10 == 0) block->BeginClashEffect();
                if (frame % 16 == 0) block->BeginChangeEffect(0.f, 0.f);
                if (!block->bUnion) block->BeginUnionEffect(*previous, 9);
                b.board->BeginSlideEffect(*block, *previous);
            }
    };
    restart(0);
    b.board->Update(kFrameMs, false);
    b.board->Draw();
    long frames = 0;
    const long before = qelbench::Allocations();
    for (auto _ : state) {
        restart(static_cast<int>(++frames));
        b.board->Update(kFrameMs, false);
        b.board->Draw();
    }
    Report(state, frames, before);
}
BENCHMARK(BM_BoardEffects);

}  // namespace
