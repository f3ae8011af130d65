/*
 * Turns board cells into timed touches: a cell becomes a block path, the path a screen point, and
 * the point a tap or drag on one shared tape. Fixed steps are resolved as they are added, while
 * steered ones wait in a list that a frame-start hook compares with the current tape frame. A
 * failed lookup adds an error text and no touch, so a test has to look at Errors().
 */
#include "support/battle/TapeBuilder.h"

#include "battle/controller/EndlessMain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "puzzle/board/BoardDigest.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/scene/PuzzleTask.h"

namespace qeltest {

TapeBuilder::TapeBuilder(const EngineHarness& harness, std::string blockPanelPath)
    : harness_(harness), panel_(std::move(blockPanelPath)) {}

TapeBuilder::~TapeBuilder() {
    // The hook captures this, so it must go before the builder does; -1 means none was added.
    if (hook_ >= 0) eng::Engine::Get().RemoveFrameStartHook(hook_);
}

std::optional<eng::Vec2> TapeBuilder::PointOf(Qel::BlockPos cell) {
    const std::string path = panel_ + "/" + std::to_string(cell.x) + "/" + std::to_string(cell.y);
    auto point = harness_.ScreenPointOf(path);
    if (!point) errors_.push_back("no block at " + path);
    return point;
}

TapeBuilder& TapeBuilder::Dig(int frame, Qel::BlockPos cell) {
    if (auto p = PointOf(cell)) tape_->Tap(frame, *p);
    return *this;
}

TapeBuilder& TapeBuilder::Slide(int frame, Qel::BlockPos cell, float distance) {
    if (auto p = PointOf(cell)) tape_->Drag(frame, *p, *p + eng::Vec2{distance, 0}, 1);
    return *this;
}

TapeBuilder& TapeBuilder::DigSteered(int frame, Chooser choose) {
    steered_.push_back({frame, std::move(choose)});
    return *this;
}

void TapeBuilder::Play(int startFrame) {
    start_ = startFrame;
    eng::Input::Play(tape_, startFrame);
    // A repeated Play keeps the one hook. Steered digs added after a Play that had none wait for
    // another Play.
    if (!steered_.empty() && hook_ < 0)
        hook_ = eng::Engine::Get().AddFrameStartHook([this] { OnFrameStart(); });
}

void TapeBuilder::OnFrameStart() {
    // Frame-start hooks run before the frame's input step, so a dig chosen now is
    // delivered in this very frame.
    const int frame = eng::Time::FrameCount() - start_;
    auto* task = eng::FindObjectOfType<Qel::Puzzle::PuzzleTask>();
    auto* main = task ? task->MainTask() : nullptr;
    const Qel::Puzzle::PuzzleBase* board = main ? main->GetPuzzleBase() : nullptr;
    for (const Steered& s : steered_) {
        if (s.frame != frame) continue;
        if (!board) {
            errors_.push_back("no board at frame " + std::to_string(frame));
            continue;
        }
        const auto digest = nlohmann::json::parse(Qel::Puzzle::BoardDigest::Line(*board, frame));
        if (auto cell = s.choose(digest)) Dig(frame, *cell);
    }
}

}  // namespace qeltest
