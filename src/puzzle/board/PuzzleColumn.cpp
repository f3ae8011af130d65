/*
 * Keeps a column's block list in step with the cells on screen and turns gaps into falls. The
 * three ways to build a drop list differ in where the removed blocks come from, then meet in
 * BuildDropList, which recycles them through StackBlock and gives each displaced block a shake or
 * a fall. The working lists advance those blocks frame by frame, and GetBlockStopList picks out
 * the landed ones for the match pass. All of it rests on one rule: a block's index in blocks_ is
 * its cell, and CellY of that index is its resting height.
 */
#include "puzzle/board/PuzzleColumn.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "puzzle/board/PuzzleBase.h"

namespace Qel::Puzzle {

// --- Lists ---

void PuzzleBlockDropList::DoDrop(float elapsedTime) {
    // Blocks that still shake are listed too but are skipped here until they reach BlockStatDrop.
    for (PuzzleBlock* block : blocks)
        if (block->getStat() == BlockStatDrop) block->Move(elapsedTime);
}

// An empty list counts as landed, while a block still shaking before its fall does not.
bool PuzzleBlockDropList::AllLanded() const {
    return std::all_of(blocks.begin(), blocks.end(),
                       [](const PuzzleBlock* b) { return b->getStat() == BlockStatNone; });
}

// Visits the whole list instead of returning at the first unfinished block, so all blinks advance
// in the same frame. An empty list answers false.
bool PuzzleBlockEraseList::DoWait(float elapsedTime) {
    bool blinking = false;
    for (PuzzleBlock* block : blocks)
        if (!block->Wait(elapsedTime)) blinking = true;
    return blinking;
}

void PuzzleBlockStopList::Clear() {
    blocks.clear();
    vertList.clear();
    horzList.clear();
    delList.clear();
    changeList.clear();
    unionList.clear();
}

bool PuzzleBlockStopList::Contains(const PuzzleBlock* block) const {
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
}

// --- Column ---

bool PuzzleColumn::CanSearchBlock(const PuzzleBlock& block) {
    return !block.getIsNext() && block.IsConnect(true) && !block.IsChange;
}

// BlockStatDelete is not among the refused states, which lets a crossing run pass through a block
// already taken. InPlace compares floats exactly, so a block a fraction above its cell does not
// count.
bool PuzzleColumn::SearchBlock(int i, const PuzzleBlock& base) const {
    if (i < 0 || i >= Count()) return false;
    const PuzzleBlock& block = *Get(i);
    const BlockStat stat = block.getStat();
    return !block.getIsNext() && stat != BlockStatWait && stat != BlockStatDrop &&
           block.IsConnect(true) && !block.bUnion && !block.IsChange && block.InPlace(CellY(i)) &&
           block.CompareTypeTo(base);
}

PuzzleColumn::PuzzleColumn(PuzzleBase* parent, int index, int maxCount)
    : name(std::to_string(index)), MaxCount(maxCount), Parent(parent), index_(index) {
    // Recycling removes a block before adding it again, so the size stays within this reserve once
    // the column is filled to maxCount.
    blocks_.reserve(static_cast<size_t>(maxCount));
    eraseBlockList.reserve(static_cast<size_t>(maxCount));
}

int PuzzleColumn::IndexOf(const PuzzleBlock* block) const {
    const auto it = std::find(blocks_.begin(), blocks_.end(), block);
    return it == blocks_.end() ? -1 : static_cast<int>(it - blocks_.begin());
}

float PuzzleColumn::CellY(int i) const {
    return Parent->GetBlockPosY(i);
}

void PuzzleColumn::AddBlock(PuzzleBlock* block, bool isLast) {
    // Only the top block waits as next: the one it covers joins the play.
    if (isLast && !blocks_.empty()) blocks_.back()->setIsNext(false);
    blocks_.push_back(block);
    block->Parent = this;
    if (isLast) block->setIsNext(true);
    NameByCell();
}

void PuzzleColumn::NameByCell() {
    static const std::array<std::string, 10> kNames{"0", "1", "2", "3", "4",
                                                    "5", "6", "7", "8", "9"};
    // Blocks from index 9 upward all share the name "9". The name is set only when it differs.
    for (size_t i = 0; i < blocks_.size(); ++i) {
        eng::GameObject* obj = blocks_[i]->gameObject();
        const std::string& want = i < kNames.size() ? kNames[i] : kNames.back();
        if (obj && obj->Name() != want) obj->SetName(want);
    }
}

// index is the final position: moving a to 2 in a, b, c, d gives b, c, a, d. The range is checked
// against the full size, so the insert stays valid after the erase has shortened the list.
void PuzzleColumn::MoveBlock(PuzzleBlock* block, int index) {
    const int from = IndexOf(block);
    if (from < 0 || index < 0 || index >= Count()) return;
    blocks_.erase(blocks_.begin() + from);
    blocks_.insert(blocks_.begin() + index, block);
    NameByCell();
}

// The list must not be blocks_ itself, which changes during the loop. Blocks that are not in this
// column are skipped.
void PuzzleColumn::StackBlock(const PuzzleBlockList& list) {
    const int sizeAtStart = Count();
    for (PuzzleBlock* block : list) {
        const int index = IndexOf(block);
        if (index < 0) continue;
        blocks_.erase(blocks_.begin() + index);
        const PuzzleBlock* top = Top();
        // A block that was already on top is set 200 above the remaining top, any other 100. With
        // that top at 500, they land at 700 and 600. Each recycled block becomes the top for the
        // one after it, so several stack upward.
        const float step = index + 1 == sizeAtStart ? 200.f : 100.f;
        block->setY((top ? top->getY() : block->getY()) + step);
        AddBlock(block, true);

        // Order matters from here: CalcNutrient only adds the mark, so the old one is cleared
        // first, and it reads the pending type, so it follows setType. The target check likewise
        // reads the new type.
        const BlockType type = Parent->GetNextBlockType(block);
        block->StopTouchAnim();
        block->StopTargetEffect();
        block->setIsNext(true);
        block->setType(type);
        block->setIsNutrient(false);
        Parent->SetTutorialBlock(block);
        block->CalcNutrient();
        if (Parent->IsHeroTargeting() && Parent->IsTargetBlock(block->getType()))
            block->BeginTargetEffect();
    }
}

// Appends pointers without clearing the list, and the blocks keep their places in the column until
// StackBlock moves them.
void PuzzleColumn::CreateEraseList(PuzzleBlockList& list, bool beginWait) {
    for (PuzzleBlock* block : blocks_) {
        if (block->getStat() != BlockStatDelete) continue;
        list.push_back(block);
        if (beginWait) block->BeginWait();
    }
}

void PuzzleColumn::CreateDropList(PuzzleBlockEraseList& eraseList, PuzzleBlockDropList& dropList) {
    // The blocks are copied and the caller's list is emptied, so a finished erase is not recycled
    // twice.
    eraseBlockList.assign(eraseList.blocks.begin(), eraseList.blocks.end());
    eraseList.blocks.clear();
    BuildDropList(dropList, Builder::AfterErase, false);
}

void PuzzleColumn::CreateDropListAtTouch(PuzzleBlockDropList& dropList) {
    eraseBlockList.clear();
    // Passing false starts no blink: the deleted blocks go straight to the top.
    CreateEraseList(eraseBlockList, false);
    BuildDropList(dropList, Builder::AtTouch, false);
}

void PuzzleColumn::CreateDropList(PuzzleBlockDropList& dropList, bool restart) {
    eraseBlockList.clear();
    CreateEraseList(eraseBlockList, false);
    BuildDropList(dropList, Builder::Rebuild, restart);
}

// Walks bottom up because each decision reads the state and target of the block below. Digging
// index 2 of a resting column of five leaves cells 0 and 1 alone, while the blocks now at 2, 3 and
// 4, the last being the recycled one, shake and then fall to their cells.
void PuzzleColumn::BuildDropList(PuzzleBlockDropList& dropList, Builder builder, bool restart) {
    dropList.blocks.clear();
    StackBlock(eraseBlockList);
    const int recycled = static_cast<int>(eraseBlockList.size());
    eraseBlockList.clear();
    Parent->ResetShakeDelay();
    for (int i = 0; i < Count(); ++i) {
        PuzzleBlock* block = Get(i);
        // A block still blinking holds up everything above it, so the walk ends there. After an
        // erase the walk goes on instead.
        if (builder != Builder::AfterErase && block->getStat() == BlockStatWait) break;
        const float cell = CellY(i);
        if (!restart && block->InPlace(cell)) continue;
        PuzzleBlock* below = i > 0 ? Get(i - 1) : nullptr;
        const bool isRecycled = i >= Count() - recycled;
        if (isRecycled && below && below->getStat() == BlockStatDrop) {
            // Aims one block height above the target of the falling block below, so the two come
            // to rest stacked.
            block->MoveTo(below->DstY() + PuzzleBase::blockSizeV);
        } else if (block->IsShaking()) {
            // Only the target changes, so the shake already under way is not restarted.
            block->SetDstY(cell);
        } else if (block->getStat() == BlockStatDrop) {
            block->MoveTo(cell);
        } else if (below && below->IsShaking()) {
            // After a touch the block starts its own shake. Otherwise it takes over the key and
            // frame of the block below, so both shake in step.
            if (builder == Builder::AtTouch)
                block->BeginShake(cell);
            else
                block->BeginShake(cell, below->GetShakeIndex(), below->GetShakeFrame(),
                                  below->GetExtentionIndex(), below->GetExtentionFrame());
        } else if (builder == Builder::Rebuild) {
            // A rebuild with no shake below to join drops the block at once.
            block->MoveTo(cell);
        } else {
            block->BeginShake(cell);
        }
        if (i == Count() - 1) block->setIsNext(true);
        dropList.blocks.push_back(block);
    }
}

// Stops one short of the top to leave out the next block. Landings are added to stopList without
// clearing it, so they gather until Clear is called.
void PuzzleColumn::GetBlockStopList(const PuzzleBlockDropList& dropList,
                                    PuzzleBlockStopList& stopList) {
    for (int i = 0; i + 1 < Count(); ++i) {
        PuzzleBlock* block = Get(i);
        if (!block->InPlace(CellY(i))) continue;
        if (std::find(dropList.blocks.begin(), dropList.blocks.end(), block) !=
            dropList.blocks.end())
            stopList.blocks.push_back(block);
    }
}

}  // namespace Qel::Puzzle
