// A board on its own, without the battle: the screen harness's services, a scene with the
// UI camera and the battle's block panel at its usual place, a battle task that records the
// board's hooks in order, and a board whose sounds are recorded. A board is typed from a
// picture of letters, 7 a row, the next row first and row 0 last:
//   1 to 5 the monster levels, C Clay, O Ojama, H Hard, R Roulette.
// The board steps once a frame after every component, as the battle's task runner steps it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleMain.h"
#include "support/ScreenHarness.h"

namespace qeltest {

// The battle task as the board sees it: every hook is written down in order.
class RecordingBattle : public Qel::Puzzle::PuzzleMain {
public:
    void HandleTouchBlock(Qel::Puzzle::PuzzleBlock* block) override;
    void SetTouchCount(int num) override {
        hooks.push_back("SetTouchCount " + std::to_string(num));
    }
    void HandleShakeBlock(int) override { ++shakes; }
    void HandleSlideStop() override { hooks.push_back("SlideStop"); }
    void HandleWaitBlock() override { hooks.push_back("WaitBlock"); }
    void HandleStopBlockAll() override { hooks.push_back("StopBlockAll"); }
    // The match pass's reports; the survivors are promoted as the battle promotes them.
    void HandleDeleteBlock(Qel::Puzzle::PuzzleBlock* block, int blockNum) override;
    void HandleStartCombo(int num, float x, float y) override;
    void HandleChangeBlock(const std::vector<Qel::Puzzle::PuzzleBlock*>& changeList) override;
    void HandleStopCombo(int comboCount) override {
        hooks.push_back("StopCombo " + std::to_string(comboCount));
    }
    bool IsHeroTargeting() const override { return heroTargeting; }
    bool IsTargetBlock(int type) const override { return type == targetType; }

    // "column,index" of a block.
    static std::string CellOf(const Qel::Puzzle::PuzzleBlock* block);

    std::vector<std::string> hooks;
    int shakes = 0;
    bool heroTargeting = false;
    int targetType = -1;
};

class RecordingBoard : public Qel::Puzzle::PuzzleBase {
public:
    using PuzzleBase::DeleteBlock;
    using PuzzleBase::PuzzleBase;
    // Counted; the pass itself runs only where a test asks for it.
    void DeleteBlock(int& nDrop) override {
        ++matchPasses;
        if (match) PuzzleBase::DeleteBlock(nDrop);
    }
    std::vector<Qel::SE_PUZZLE> sounds;
    int matchPasses = 0;
    bool match = false;
    // The skill turn count of each level's monster (none by default).
    std::array<int, kBlockLevels> turnCounts{};

protected:
    void PlaySe(Qel::SE_PUZZLE se) override { sounds.push_back(se); }
    int GetSkillTurnCount(int level) const override {
        return level >= 0 && level < kBlockLevels ? turnCounts[static_cast<size_t>(level)] : 0;
    }
};

// The colour a block of that type shows at its centre: its art's in the block's own atlas
// (transparent when the atlas lacks it), at 80/255 for a next block. And whether two drawn
// colours agree within rounding.
eng::Color DrawnColour(const Qel::Puzzle::PuzzleBlock& block, Qel::BlockType type);
bool NearColour(eng::Color a, eng::Color b);

class BoardFixture {
public:
    static constexpr const char* kBlockPanelPath = "UI Root/Camera/Panel/Puzzle/BlockPanel";

    // Builds the scene and the board (disabled, blocks 700 above their cells); with
    // effects, the scene's effect templates under the block panel's effect layer.
    explicit BoardFixture(ScreenHarness& harness, bool effects = true);
    ~BoardFixture();

    RecordingBoard& Board() { return *board_; }
    RecordingBattle& Battle() { return battle_; }
    Qel::Puzzle::PuzzleBlock& At(int x, int y) { return *board_->GetBlock(x, y); }

    // Sets every block's type from a picture (the next row first).
    void Type(std::string_view picture);
    // The board's types as such a picture.
    std::string Picture() const;
    static Qel::BlockType TypeOf(char letter);
    static char LetterOf(Qel::BlockType type);
    // Enables the board, lets every column fall in and steps until nothing moves; the hooks
    // and sounds recorded so far are forgotten.
    ::testing::AssertionResult Land(int maxFrames = 60);
    // Steps until no block shakes, falls or erases.
    ::testing::AssertionResult Settle(int maxFrames = 120);
    bool Moving() const;

    // The layout path of the block at column x, list index y.
    static std::string BlockPath(int x, int y);
    eng::Vec2 PointOf(int x, int y) const;
    // A finger down on a cell in one frame, up the next (a dig).
    void Tap(int x, int y);
    void TapAt(eng::Vec2 screen);
    // Finger down on a cell (one frame), moved by a screen offset (one frame), up (one frame).
    void Down(int x, int y);
    void MoveBy(eng::Vec2 delta);
    void Up();
    void Step(int frames = 1) { harness_.Step(frames); }

    // The board runs its clear mode while set.
    void SetClear(bool clear) { clear_ = clear; }
    // Counts of blocks in a state.
    int CountStat(Qel::Puzzle::BlockStat stat) const;

private:
    void AwaitTouch();

    ScreenHarness& harness_;
    RecordingBattle battle_;
    std::unique_ptr<RecordingBoard> board_;
    bool clear_ = false;
    eng::Vec2 pointer_;
};

}  // namespace qeltest
