// A column of the board and the board's working lists. A column holds its blocks bottom
// first, the next block last, and rebuilds its drop list after a dig, an erase or a
// touch-drop: dug and erased blocks are recycled at the top as the new next block and the
// blocks above a hole shake, then fall. The lists hold pointers to blocks the board owns
// and keep their capacity, so a frame allocates nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzle/board/PuzzleBlock.h"

namespace Qel::Puzzle {

class PuzzleBase;

using PuzzleBlockList = std::vector<PuzzleBlock*>;

class PuzzleBlockDropList {
public:
    PuzzleBase* Parent = nullptr;
    PuzzleBlockList blocks;
    // Advances every falling block of the list one frame.
    void DoDrop(float elapsedTime);
    // No block of the list is outside BlockStatNone.
    bool AllLanded() const;
};

class PuzzleBlockEraseList {
public:
    PuzzleBase* Parent = nullptr;
    PuzzleBlockList blocks;
    // Advances every blink; true while any block still blinks.
    bool DoWait(float elapsedTime);
};

class PuzzleColumn;
using PuzzleColumnList = std::vector<std::unique_ptr<PuzzleColumn>>;

// The blocks that landed since the last match pass, or (the board's deleteList) every block
// of the board for the pass itself, which it runs over its own blocks.
class PuzzleBlockStopList {
public:
    PuzzleBase* Parent = nullptr;
    PuzzleBlockList blocks;
    // Working lists of the match pass, kept between passes so a pass allocates nothing.
    PuzzleBlockList vertList, horzList, delList, changeList, unionList;
    void Clear();
    bool Contains(const PuzzleBlock* block) const;

    // One match pass: every straight run of three or more equal levels unites; stopList
    // holds the blocks that landed since the last pass. True when something united.
    bool DeleteBlock(const PuzzleColumnList& columns, const PuzzleBlockStopList& stopList);

private:
    struct Rect {
        eng::Vec2 min, max;
        void Widen(eng::Vec2 p);
    };
    // Fills horzList (left, then right) or vertList (up, then down) from b; answers how many
    // of the found blocks an earlier run of this pass already took.
    int SearchHorz(const PuzzleColumnList& columns, const PuzzleBlock& b);
    int SearchVert(const PuzzleColumn& column, const PuzzleBlock& b);
    // Takes a found line into the run being processed.
    void TakeRun(const PuzzleBlockList& line, Rect& rect);
    void DeleteOjamaBlockVert(const PuzzleColumn& column, const PuzzleBlock& b, bool bUp,
                              Rect& rect);
    void DeleteOjamaBlockHorz(const PuzzleColumnList& columns, const PuzzleColumn& column,
                              const PuzzleBlock& b, bool bRight, Rect& rect);
    // Chooses the survivors, reports the group and raises the combo.
    void ListUpChangeBlock(int changeBlockNum, PuzzleBlock& b, int count, int dupH, int dupV,
                           const Rect& rect, const PuzzleBlockStopList& stopList);
    PuzzleBlock* ChooseSurvivor(PuzzleBlock& b, const PuzzleBlockStopList& stopList) const;
};

class PuzzleColumn {
public:
    PuzzleColumn(PuzzleBase* parent, int index, int maxCount);

    std::string name;
    int MaxCount;
    PuzzleBase* Parent;
    PuzzleBlockList eraseBlockList;

    int Index() const { return index_; }
    int Count() const { return static_cast<int>(blocks_.size()); }
    PuzzleBlock* Get(int i) const { return blocks_[static_cast<size_t>(i)]; }
    PuzzleBlock* Top() const { return blocks_.empty() ? nullptr : blocks_.back(); }
    // -1 when the block is not in this column.
    int IndexOf(const PuzzleBlock* block) const;
    const PuzzleBlockList& Blocks() const { return blocks_; }
    float CellY(int i) const;

    // Appends at the top; isLast flags it next.
    void AddBlock(PuzzleBlock* block, bool isLast);
    // Moves a block of this column to another index (a slide's hole filler).
    void MoveBlock(PuzzleBlock* block, int index);

    // Recycles each block of the list as the column's new next block.
    void StackBlock(const PuzzleBlockList& list);
    // After an erase list finished blinking.
    void CreateDropList(PuzzleBlockEraseList& eraseList, PuzzleBlockDropList& dropList);
    // After a dig or at both columns of a slide.
    void CreateDropListAtTouch(PuzzleBlockDropList& dropList);
    // Touch-drop, a finished drop list, play start (restart: every block falls anew).
    void CreateDropList(PuzzleBlockDropList& dropList, bool restart);
    // Takes the deleted blocks out into list; beginWait starts their blink.
    void CreateEraseList(PuzzleBlockList& list, bool beginWait);
    // A block the match pass may walk on and through (not next, may unite, not changing).
    static bool CanSearchBlock(const PuzzleBlock& block);
    // Whether the block at list index i continues a line of base's type.
    bool SearchBlock(int i, const PuzzleBlock& base) const;
    // The landed blocks of the drop list that are in place and not the top one.
    void GetBlockStopList(const PuzzleBlockDropList& dropList, PuzzleBlockStopList& stopList);

private:
    // Block objects are named after the cell they hold, so they are found by layout path.
    void NameByCell();
    enum class Builder { AfterErase, AtTouch, Rebuild };
    // Recycles what was taken out, then walks the column from the bottom.
    void BuildDropList(PuzzleBlockDropList& dropList, Builder builder, bool restart);

    int index_;
    PuzzleBlockList blocks_;
};

}  // namespace Qel::Puzzle
