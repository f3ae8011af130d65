// The board of every normal stage: the shares of the types that fall, outside and during
// fever; a random start board without ready-made runs; and the stage's fixed layout of Hard,
// Ojama or Clay cells laid over it.
#pragma once

#include <vector>

#include "puzzle/BlockPos.h"
#include "puzzle/board/PuzzleBase.h"

namespace Qel::Puzzle {

class Stage1 : public PuzzleBase {
public:
    // tutorial: the board is played during the main tutorial.
    Stage1(PuzzleMain* parent, float x, float y, PuzzleSerializeFieldManager* registry,
           bool tutorial = false);

    void InitializeTutorial() override {}
    void SetupUseBlock() override;
    void SetupFeverUseBlock() override;
    BlockType GetNextBlockType(PuzzleBlock* block) override;
    void InitBlock() override;
    void InitBlockRandom() override;

    // The cells of a layout number (0 to 25, the stage's block-type code) and the type laid
    // there; none for 0 or an unknown number.
    static std::vector<BlockPos> LayoutCells(int hardBlock);
    static BlockType LayoutType(int hardBlock);
    bool IsFeverUseBlock() const { return _isFerverUseBlock; }

protected:
    // Redraws every cell that would complete a run of three with the two cells to its left
    // or below it, column by column from the bottom; the top cells are marked next again.
    void BreakRuns();
    // The layout number of the stage about to be played, from the stage roster.
    virtual int HardBlockNo() const;
    // Whether fever runs; the battle's fever, or off without one.
    virtual bool IsFever() const;

private:
    bool _isFerverUseBlock = false;
};

}  // namespace Qel::Puzzle
