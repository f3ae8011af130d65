/*
 * Decides which blocks a stage's board starts with and which kinds it supplies later. InitBlock
 * fills the columns at random, breaks up runs and then lays a fixed shape over the result, chosen
 * by the roster's hard block number. During play GetNextBlockType changes between the normal and
 * the fever supply table whenever the parent's fever state has changed.
 */
#include "puzzle/board/Stage1.h"

#include "core/libdef.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "puzzle/board/PuzzleMain.h"

namespace Qel::Puzzle {

namespace {

// Layout numbers by family: 1 to 11 Hard, 12 to 22 Ojama (the same shapes), 23 to 25 Clay.
constexpr int kShapes = 11;
// With 11 shapes this is 23, and the last clay layout is 25.
constexpr int kFirstClay = 2 * kShapes + 1;
constexpr int kLastClay = kFirstClay + 2;

void AddColumn(std::vector<BlockPos>& cells, int x, int rows) {
    for (int y = 0; y < rows; ++y) cells.emplace_back(x, y);
}

void AddRow(std::vector<BlockPos>& cells, int y) {
    for (int x = 0; x < PuzzleBase::blockCountH; ++x) cells.emplace_back(x, y);
}

}  // namespace

Stage1::Stage1(PuzzleMain* parent, float x, float y, PuzzleSerializeFieldManager* registry,
               bool tutorial)
    : PuzzleBase(parent, x, y, registry, tutorial) {}

void Stage1::SetupUseBlock() {
    SetUseBlock({{BlockTypeLevel1, 35},
                 {BlockTypeLevel2, 65},
                 {BlockTypeLevel3, 90},
                 {BlockTypeClay, 100}});
}

void Stage1::SetupFeverUseBlock() {
    SetUseBlock({{BlockTypeLevel1, 30},
                 {BlockTypeLevel2, 55},
                 {BlockTypeLevel3, 75},
                 {BlockTypeLevel4, 90},
                 {BlockTypeClay, 100}});
}

bool Stage1::IsFever() const {
    return GetParent() && GetParent()->IsFever();
}

int Stage1::HardBlockNo() const {
    const auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    const auto* roster = heroes ? heroes->GetHeroList() : nullptr;
    // Without a roster the number is 0, for which LayoutCells lists no cells, so the board stays
    // random.
    return roster ? roster->GetHardBlock() : 0;
}

BlockType Stage1::GetNextBlockType(PuzzleBlock* block) {
    const bool fever = IsFever();
    // The table is swapped on the first request after fever starts or ends, not for every block.
    // The rates are rebuilt after the swap because they depend on the table, and the flag records
    // which table is in force.
    if (fever != _isFerverUseBlock) {
        if (fever)
            SetupFeverUseBlock();
        else
            SetupUseBlock();
        SetupBlockRate();
        _isFerverUseBlock = fever;
    }
    return PuzzleBase::GetNextBlockType(block);
}

void Stage1::InitBlock() {
    const int hardBlock = HardBlockNo();
    InitBlockRandom();
    const BlockType type = LayoutType(hardBlock);
    // The shape goes on after the runs are broken, so BreakRuns cannot alter it, and its own cells
    // may form runs. Cells with no block are skipped.
    for (const BlockPos& cell : LayoutCells(hardBlock))
        if (PuzzleBlock* block = GetBlock(cell.x, cell.y)) block->setType(type);
}

void Stage1::InitBlockRandom() {
    const auto& columns = GetBlockColumnList();
    for (const auto& column : columns) {
        for (int y = 0; y < column->Count(); ++y) {
            PuzzleBlock* block = column->Get(y);
            block->setType(_GetNextBlockType());
            // Only the topmost block of each column carries the next mark.
            block->setIsNext(y == column->Count() - 1);
            block->Touchable = block->Slidable = block->Clashable = true;
        }
    }
    BreakRuns();
}

// Walks columns from the left and each column from the bottom, so the two neighbours to the left
// and the two below already have their final type. The columns must be equally tall, because
// typeAt reads the neighbour at the same height without a check.
void Stage1::BreakRuns() {
    const auto& columns = GetBlockColumnList();
    auto typeAt = [this](int x, int y) { return GetBlock(x, y)->getType(); };
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        const PuzzleColumn& column = *columns[static_cast<size_t>(x)];
        for (int y = 0; y < column.Count(); ++y) {
            PuzzleBlock* block = column.Get(y);
            // A matching pair is enough to replace the block; its own type is not compared. If
            // cells 0 and 1 of a row are both Level1, cell 2 is chosen anew by
            // NextBlockType(Level1), even if it was Level2.
            const bool left = x >= 2 && typeAt(x - 1, y) == typeAt(x - 2, y);
            const bool down = y >= 2 && typeAt(x, y - 1) == typeAt(x, y - 2);
            BlockType type = block->getType();
            if (left && down)
                type = NextBlockType(typeAt(x - 1, y), typeAt(x, y - 1));
            else if (left)
                type = NextBlockType(typeAt(x - 1, y));
            else if (down)
                type = NextBlockType(typeAt(x, y - 1));
            block->setType(type);
            block->setIsNext(y == column.Count() - 1);
        }
    }
}

BlockType Stage1::LayoutType(int hardBlock) {
    if (hardBlock >= 1 && hardBlock <= kShapes) return BlockTypeHard;
    if (hardBlock > kShapes && hardBlock <= 2 * kShapes) return BlockTypeOjama;
    // Numbers outside all families also end here, which has no effect because LayoutCells gives
    // them no cells.
    return BlockTypeClay;
}

std::vector<BlockPos> Stage1::LayoutCells(int hardBlock) {
    // One row more than blockCountV, so a full column runs from y = 0 to y = blockCountV.
    constexpr int kAll = blockCountV + 1;
    constexpr int kRight = blockCountH - 1;
    std::vector<BlockPos> cells;
    if (hardBlock >= kFirstClay && hardBlock <= kLastClay) {
        switch (hardBlock - kFirstClay) {
            case 0:
                for (int x = 0; x < blockCountH; ++x) AddColumn(cells, x, kAll);
                break;
            case 1:
                // Literal columns like these, here and below, do not follow blockCountH as kRight
                // does, so a change of board width has to revisit them.
                for (int x : {0, 2, 4, 6}) AddColumn(cells, x, kAll);
                break;
            default:
                AddRow(cells, 1);
                AddRow(cells, 3);
                break;
        }
        return cells;
    }
    if (hardBlock < 1 || hardBlock > 2 * kShapes) return cells;
    // Folds both families onto shapes 1 to 11: 12 gives 11 % 11 + 1 = 1, and 22 gives 21 % 11 + 1
    // = 11.
    switch ((hardBlock - 1) % kShapes + 1) {
        case 1:
            AddColumn(cells, kRight, kAll);
            break;
        case 2:
            AddColumn(cells, 0, kAll);
            AddColumn(cells, kRight, kAll);
            break;
        case 3:
            AddRow(cells, 0);
            break;
        case 4:
            // The bottom corners belong to both shapes; they are listed once.
            AddColumn(cells, 0, kAll);
            AddColumn(cells, kRight, kAll);
            for (int x = 1; x < kRight; ++x) cells.emplace_back(x, 0);
            break;
        case 5:
            AddColumn(cells, 0, 2);
            cells.emplace_back(1, 0);
            cells.emplace_back(5, 0);
            AddColumn(cells, kRight, 2);
            break;
        case 6:
            // A staircase rising to the right: columns 3 to 6 get 1, 2, 3 and 4 blocks.
            cells.emplace_back(3, 0);
            AddColumn(cells, 4, 2);
            AddColumn(cells, 5, 3);
            AddColumn(cells, 6, 4);
            break;
        case 7:
            cells.emplace_back(0, 0);
            cells.emplace_back(kRight, 0);
            break;
        case 8:
            AddColumn(cells, 0, 2);
            AddColumn(cells, kRight, 2);
            break;
        case 9:
            AddColumn(cells, 0, 3);
            AddColumn(cells, kRight, 3);
            break;
        case 10:
            for (int x : {0, 1, 5, 6}) cells.emplace_back(x, 0);
            break;
        default:
            // Shape 11 is shape 9 with one more bottom block in columns 1 and 5, eight cells in
            // all.
            AddColumn(cells, 0, 3);
            AddColumn(cells, kRight, 3);
            cells.emplace_back(1, 0);
            cells.emplace_back(5, 0);
            break;
    }
    return cells;
}

}  // namespace Qel::Puzzle
