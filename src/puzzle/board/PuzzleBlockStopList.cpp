// The match pass. Runs are found by walking from each resting block along its row and its
// column, never recursively; a block taken by one run may still be walked through by a
// crossing run of the same pass, which is how an L or a T unites in one pass.
#include <algorithm>

#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleColumn.h"
#include "puzzle/board/PuzzleMain.h"

namespace Qel::Puzzle {

namespace {

// Survivors and the combo label wait out the erase blink of the others.
constexpr int kUnionWait = PuzzleBase::deleteWait * 3;

// A plain linear search by pointer, so the same block object must be in the list, not merely one
// of equal type.
bool Holds(const PuzzleBlockList& list, const PuzzleBlock* block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

}  // namespace

// Grows the box just enough to hold p. DeleteBlock starts it with both corners on the first block,
// so a lone block gives a box of zero size.
void PuzzleBlockStopList::Rect::Widen(eng::Vec2 p) {
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
}

// Each block still at rest serves as a start. A run is marked BlockStatDelete as soon as it is
// taken, so its other members are passed over as starts. changeList and unionList are cleared once
// and gather over the whole pass, while delList, vertList and horzList are refilled for each
// start.
bool PuzzleBlockStopList::DeleteBlock(const PuzzleColumnList& columns,
                                      const PuzzleBlockStopList& stopList) {
    changeList.clear();
    unionList.clear();
    bool found = false;
    for (PuzzleBlock* b : blocks) {
        if (b->getStat() != BlockStatNone || !b->IsConnect(false) || !b->Parent) continue;
        Rect rect{b->getPos(), b->getPos()};
        delList.assign(1, b);
        vertList.clear();
        horzList.clear();
        // Both lines are searched before either is marked, so dupH and dupV count only blocks that
        // were taken before b had its turn.
        const int dupH = SearchHorz(columns, *b);
        const int dupV = SearchVert(*b->Parent, *b);
        int a = 0;
        int survivors = 0;
        // The lists leave b out, hence the - 1. With a minimum of three, a corner block with two
        // equals above and two beside it passes both this test and the next: survivors becomes 2
        // and a becomes 4, which with b makes five blocks.
        if (static_cast<int>(vertList.size()) >= PuzzleBase::blockUnionMin - 1) {
            TakeRun(vertList, rect);
            b->setStat(BlockStatDelete);
            DeleteOjamaBlockVert(*b->Parent, *b, false, rect);
            DeleteOjamaBlockVert(*b->Parent, *b, true, rect);
            a = static_cast<int>(vertList.size());
            survivors = 1;
        }
        if (static_cast<int>(horzList.size()) >= PuzzleBase::blockUnionMin - 1) {
            TakeRun(horzList, rect);
            b->setStat(BlockStatDelete);
            DeleteOjamaBlockHorz(columns, *b->Parent, *b, false, rect);
            DeleteOjamaBlockHorz(columns, *b->Parent, *b, true, rect);
            a += static_cast<int>(horzList.size());
            survivors += 1;
        }
        if (a + 1 >= PuzzleBase::blockUnionMin) {
            ListUpChangeBlock(survivors, *b, a, dupH, dupV, rect, stopList);
            found = true;
        }
    }
    if (!found) return false;
    // Told once, after the last start, so the survivors of every run in the pass arrive together.
    if (PuzzleMain* main = Parent ? Parent->GetParent() : nullptr)
        main->HandleChangeBlock(changeList);
    return true;
}

// Walks outward from b, one direction at a time, and stops at the first column whose block in b's
// row does not fit. Candidates are compared with b itself. If b sits in column 1 and columns 0 to
// 3 match but column 4 does not, horzList receives the blocks of columns 0, 2 and 3.
int PuzzleBlockStopList::SearchHorz(const PuzzleColumnList& columns, const PuzzleBlock& b) {
    const int x = b.Parent->Index();
    const int y = b.Parent->IndexOf(&b);
    int dup = 0;
    for (const int step : {-1, 1}) {
        const PuzzleBlock* current = &b;
        for (int c = x + step; c >= 0 && c < static_cast<int>(columns.size()); c += step) {
            const PuzzleColumn& column = *columns[static_cast<size_t>(c)];
            // The first test looks at the block being left, which on the first step is b, so a
            // next or changing b finds nothing. SearchBlock also rejects a row outside the column,
            // and Get, which checks no bounds, relies on that.
            if (!PuzzleColumn::CanSearchBlock(*current) || !column.SearchBlock(y, b)) break;
            PuzzleBlock* next = column.Get(y);
            horzList.push_back(next);
            if (next->getStat() == BlockStatDelete) ++dup;
            current = next;
        }
    }
    return dup;
}

// The same walk inside one column, where the list index is the height. Two neighbours in the list
// may still be apart on screen, and the in-place test of SearchBlock turns such a block away.
int PuzzleBlockStopList::SearchVert(const PuzzleColumn& column, const PuzzleBlock& b) {
    const int y = column.IndexOf(&b);
    int dup = 0;
    for (const int step : {1, -1}) {
        const PuzzleBlock* current = &b;
        for (int i = y + step; i >= 0 && i < column.Count(); i += step) {
            if (!PuzzleColumn::CanSearchBlock(*current) || !column.SearchBlock(i, b)) break;
            PuzzleBlock* next = column.Get(i);
            vertList.push_back(next);
            if (next->getStat() == BlockStatDelete) ++dup;
            current = next;
        }
    }
    return dup;
}

void PuzzleBlockStopList::TakeRun(const PuzzleBlockList& line, Rect& rect) {
    for (PuzzleBlock* block : line) {
        rect.Widen(block->getPos());
        // The state is tested before it is overwritten below: marking first would keep every block
        // out of delList. A block taken by an earlier run still widens the box, but it stays out
        // of delList and so cannot survive for this run.
        if (block->getStat() != BlockStatDelete && !Holds(delList, block)) delList.push_back(block);
        block->setStat(BlockStatDelete);
    }
}

namespace {

// One step of the Ojama walk along a run's line: true to go on. Only resting Ojama blocks
// are taken: one that blinks or falls already belongs to an erase or drop list, and listing
// it twice would recycle it twice.
bool WalkOjama(PuzzleBlock& block, const PuzzleBlock*& previous, eng::Vec2& widen, bool& took) {
    // previous carries the chain: a block that is not Ojama goes on only if its pending type
    // equals that of the block just passed. The walk thus crosses the run's own equals, takes the
    // Ojama blocks beyond them, and ends at the first block that differs.
    took = false;
    if (block.getType() == BlockTypeOjama) {
        if (block.getStat() == BlockStatNone) {
            block.setStat(BlockStatDelete);
            widen = block.getPos();
            took = true;
        } else if (block.getStat() != BlockStatDelete) {
            return false;
        }
        previous = &block;
        return true;
    }
    if (!block.CompareTypeTo(*previous)) return false;
    previous = &block;
    return true;
}

}  // namespace

// An Ojama block taken here is marked and widens the box but does not enter delList, so it is
// never chosen as a survivor, sends no union copy and is left out of the run's count.
void PuzzleBlockStopList::DeleteOjamaBlockVert(const PuzzleColumn& column, const PuzzleBlock& b,
                                               bool bUp, Rect& rect) {
    const int step = bUp ? 1 : -1;
    const PuzzleBlock* previous = &b;
    for (int i = column.IndexOf(&b) + step; i >= 0 && i < column.Count(); i += step) {
        eng::Vec2 at;
        bool took = false;
        if (!WalkOjama(*column.Get(i), previous, at, took)) break;
        if (took) rect.Widen(at);
    }
}

void PuzzleBlockStopList::DeleteOjamaBlockHorz(const PuzzleColumnList& columns,
                                               const PuzzleColumn& column, const PuzzleBlock& b,
                                               bool bRight, Rect& rect) {
    const int step = bRight ? 1 : -1;
    const int y = column.IndexOf(&b);
    const PuzzleBlock* previous = &b;
    for (int c = column.Index() + step; c >= 0 && c < static_cast<int>(columns.size()); c += step) {
        const PuzzleColumn& next = *columns[static_cast<size_t>(c)];
        // IndexOf answers -1 for a block outside the column and columns may differ in height, so
        // the row is checked before Get.
        if (y < 0 || y >= next.Count()) break;
        eng::Vec2 at;
        bool took = false;
        if (!WalkOjama(*next.Get(y), previous, at, took)) break;
        if (took) rect.Widen(at);
    }
}

// Candidates come from delList alone, and changeList covers the whole pass, so no block is chosen
// twice.
PuzzleBlock* PuzzleBlockStopList::ChooseSurvivor(PuzzleBlock& b,
                                                 const PuzzleBlockStopList& stopList) const {
    // A block the player slid into place survives first, then one that just landed: the
    // union shows where the player's move made it.
    for (PuzzleBlock* block : delList)
        if (block->bSlide && !Holds(changeList, block)) return block;
    for (PuzzleBlock* block : delList)
        if (stopList.Contains(block) && !Holds(changeList, block)) return block;
    if (!Holds(changeList, &b)) return &b;
    // Reached when b already survives, as in the second slot of a corner. With delList holding b,
    // v1, v2, h1, h2 and none of them slid or landed, the first slot takes b and the second h2.
    for (auto it = delList.rbegin(); it != delList.rend(); ++it)
        if (!Holds(changeList, *it)) return *it;
    // This happens when both lines of b were already taken by earlier runs: delList then holds b
    // alone, and a second slot has nobody left.
    return nullptr;
}

void PuzzleBlockStopList::ListUpChangeBlock(int changeBlockNum, PuzzleBlock& b, int count, int dupH,
                                            int dupV, const Rect& rect,
                                            const PuzzleBlockStopList& stopList) {
    PuzzleMain* main = Parent ? Parent->GetParent() : nullptr;
    const bool level5 = b.getType() == BlockTypeLevel5;
    for (int slot = 0; slot < changeBlockNum; ++slot) {
        PuzzleBlock* survivor = ChooseSurvivor(b, stopList);
        if (!survivor) break;
        changeList.push_back(survivor);
        // Only the first slot reports, so a corner is reported once although it has two survivors.
        // When a run of three crosses one block taken earlier, count is 2 and one dup is found,
        // which reports 2 - 1 + 1 = 2 blocks.
        if (slot == 0 && main) main->HandleDeleteBlock(survivor, count - dupH - dupV + 1);
        for (PuzzleBlock* block : delList) {
            if (block == survivor) {
                // Each survivor raises the combo by one, so a corner with two survivors adds two.
                // The count is raised before the effect reads it, so the label shows the new
                // value.
                if (Parent) Parent->AddComboCount(1);
                if (main && Parent)
                    main->BeginComboEffect(*survivor, Parent->GetComboCount(), rect.min, rect.max,
                                           kUnionWait);
            } else if (!level5 && !Holds(unionList, block)) {
                // unionList lets a block send at most one copy per pass, even with two survivors
                // to fly to. A Level5 run sends none.
                block->BeginUnionEffect(*survivor, kUnionWait);
                unionList.push_back(block);
            }
        }
    }
}

}  // namespace Qel::Puzzle
