/*
 * Fills the first board of a lesson from the scripted queue and draws a random type for a cell
 * once the queue has nothing to give. The manager pointer set by InitializeTutorial switches the
 * script on: until then SetTutorialBlock returns false and the whole board is random.
 * InitBlockRandom spends the entries column by column, then lets BreakRuns redraw ready-made runs
 * only if the queue is used up.
 */
#include "puzzle/board/StageTutorial.h"

#include <string>

#include "engine/Log.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/board/PuzzleTutorialBlockDataManager.h"

namespace Qel::Puzzle {

StageTutorial::StageTutorial(PuzzleMain* parent, float x, float y,
                             PuzzleSerializeFieldManager* registry)
    : Stage1(parent, x, y, registry, true) {}

void StageTutorial::InitializeTutorial() {
    tutorialBlockDataManager = &PuzzleTutorialBlockDataManager::Instance();
}

BlockType StageTutorial::GetNextBlockType(PuzzleBlock* block) {
    // The lesson's shares stay as they are through fever.
    return PuzzleBase::GetNextBlockType(block);
}

bool StageTutorial::SetTutorialBlock(PuzzleBlock* block) {
    if (!block || !tutorialBlockDataManager) return false;
    const auto data = tutorialBlockDataManager->GetBlockData();
    if (!data) return false;
    block->setType(data->blockType);
    block->setIsNutrient(data->isNutrient);
    return true;
}

void StageTutorial::InitBlockRandom() {
    std::string scripted;
    for (const auto& column : GetBlockColumnList()) {
        for (int y = 0; y < column->Count(); ++y) {
            PuzzleBlock* block = column->Get(y);
            // Cleared first because only a scripted entry writes this mark; a randomly drawn block
            // would otherwise keep its old one.
            block->setIsNutrient(false);
            if (SetTutorialBlock(block)) {
                scripted += "|" + std::to_string(static_cast<int>(block->getType())) + "_" +
                            (block->getIsNutrient() ? "1" : "0") + "|";
            } else {
                block->setType(_GetNextBlockType());
            }
            block->setIsNext(y == column->Count() - 1);
            block->Touchable = block->Slidable = block->Clashable = true;
        }
    }
    eng::Log::Info(scripted);
    const bool rest = tutorialBlockDataManager && tutorialBlockDataManager->IsExistData();
    eng::Log::Info(std::string("isExistData = ") + (rest ? "True" : "False"));
    // With entries left the board stays exactly as scripted.
    if (rest) return;
    // Also reached when the last entry filled the last cell, so scripted cells can be redrawn too.
    BreakRuns();
}

}  // namespace Qel::Puzzle
