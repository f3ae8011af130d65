// The board of the main tutorial's battles: the stage board's shares kept for the whole
// battle (no fever shares), and the scripted queue deciding the first board and the blocks
// that later enter the columns, so each lesson starts from a known position.
#pragma once

#include "puzzle/board/Stage1.h"

namespace Qel::Puzzle {

class PuzzleTutorialBlockDataManager;

class StageTutorial : public Stage1 {
public:
    StageTutorial(PuzzleMain* parent, float x, float y, PuzzleSerializeFieldManager* registry);

    void InitializeTutorial() override;
    void SetupFeverUseBlock() override {}
    BlockType GetNextBlockType(PuzzleBlock* block) override;
    void InitBlockRandom() override;
    // Takes the queue's next entry into the block's type and nutrient mark; false when the
    // queue is empty.
    bool SetTutorialBlock(PuzzleBlock* block) override;

private:
    PuzzleTutorialBlockDataManager* tutorialBlockDataManager = nullptr;
};

}  // namespace Qel::Puzzle
