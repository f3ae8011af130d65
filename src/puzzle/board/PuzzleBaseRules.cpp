// The board's special rules: nutrient bursts and the nutrient skill with the end check that
// lets promoted blocks unite, the per-level skill counters, the hero's target marks and the
// board shake.
#include <algorithm>
#include <cmath>

#include "core/libdef.h"
#include "domain/DecoEntity.h"
#include "domain/DecoSkill.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillUtility.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/ui/PuzzleSkill.h"

namespace Qel::Puzzle {

namespace {

// Promoted blocks wait a third of a second before they change.
constexpr int kNutrientWait = 10;
// Both kinds of burst started here use this length. ProcNutrient and ProcRandomNutrient pass it on
// to BeginNutrientBurst.
constexpr int kRuleBurstFrames = 10;
constexpr float kRandomBurstScale = 1.5f;
constexpr float kShakeSwing = 10.f;

// A candidate with its drawn value from 0 to 99, so that sorting by value carries the block along.
struct CandidateDraw {
    PuzzleBlock* block;
    int val;
};

// A burst's extent along one axis: 3 cells centred on the block, or 2 shifted half a cell
// inwards where the block is at an edge.
struct Span {
    float centre;
    float size;
};

// Centre and size are in cells. With 7 columns, index 0 gives centre 0.5 and size 2 (cells 0 and
// 1), index 3 gives centre 3 and size 3 (cells 2 to 4), and index 6 gives centre 5.5 and size 2
// (cells 5 and 6).
Span SpanAround(int index, int count) {
    if (index <= 0) return {static_cast<float>(index) + 0.5f, 2.f};
    if (index >= count - 1) return {static_cast<float>(index) - 0.5f, 2.f};
    return {static_cast<float>(index), 3.f};
}

Span Single(int index) {
    return {static_cast<float>(index), 1.f};
}

}  // namespace

// --- Nutrients ---

void PuzzleBase::NutrientTargets(const PuzzleBlock& nutrient, int column, int index,
                                 std::vector<PuzzleBlock*>& out) {
    // The caller passes the shared work list, so blocks left from an earlier burst must go first.
    out.clear();
    // The near levels' next blocks are candidates too: each draws its value, though it is
    // never promoted.
    auto add = [&](int c, int i) {
        // The offsets used below are not clipped to the board, so this relies on GetBlock
        // answering null for a cell outside it.
        PuzzleBlock* block = GetBlock(c, i);
        if (block && block != &nutrient) out.push_back(block);
    };
    auto addColumn = [&](int c) {
        if (const PuzzleColumn* col = GetBlockColumn(c))
            for (int i = 0; i < col->Count(); ++i)
                if (!col->Get(i)->getIsNext()) add(c, i);
    };
    const int level = nutrient.getType();
    // The near levels build on each other: Level1 stops after 2 cells, Level2 after 4 and Level3
    // after all 8 neighbours. Away from the edges these are the full counts.
    if (level >= BlockTypeLevel1 && level <= BlockTypeLevel3) {
        // Below and above, then left and right, then the corners.
        add(column, index - 1);
        add(column, index + 1);
        if (level == BlockTypeLevel1) return;
        add(column - 1, index);
        add(column + 1, index);
        if (level == BlockTypeLevel2) return;
        for (int dc : {-1, 1})
            for (int di : {-1, 1}) add(column + dc, index + di);
        return;
    }
    // The far levels take whole columns through addColumn, which leaves next blocks out already:
    // Level4 its own column and both neighbours, Level5 the whole board.
    switch (level) {
        case BlockTypeLevel4:
            addColumn(column);
            addColumn(column - 1);
            addColumn(column + 1);
            return;
        case BlockTypeLevel5:
            for (int c = 0; c < static_cast<int>(columnList.size()); ++c) addColumn(c);
            return;
        default:
            return;
    }
}

// Draws the area that NutrientTargets covers as one or two growing rectangles. Level2 needs two
// slots, a vertical and a horizontal bar, because its cross is no single rectangle.
void PuzzleBase::BeginNutrientBursts(PuzzleBlock& nutrient, int column, int index) {
    const int level = nutrient.getType();
    // Whole-number division finds the middle cell: 5 / 2 is row 2 with size 5 for rows 0 to 4, and
    // 7 / 2 is column 3 with size 7 for columns 0 to 6.
    const Span middleRow{static_cast<float>(blockCountV / 2), static_cast<float>(blockCountV)};
    const Span allColumns{static_cast<float>(blockCountH / 2), static_cast<float>(blockCountH)};
    const Span rows = SpanAround(index, blockCountV);
    const Span columns = SpanAround(column, blockCountH);
    std::vector<std::pair<Span, Span>> areas;
    switch (level) {
        case BlockTypeLevel1:
            areas = {{Single(column), rows}};
            break;
        case BlockTypeLevel2:
            areas = {{Single(column), rows}, {columns, Single(index)}};
            break;
        case BlockTypeLevel3:
            areas = {{columns, rows}};
            break;
        case BlockTypeLevel4:
            areas = {{columns, middleRow}};
            break;
        case BlockTypeLevel5:
            areas = {{allColumns, middleRow}};
            break;
        default:
            return;
    }
    const eng::Vec2 from = nutrient.getPos();
    for (size_t slot = 0; slot < areas.size(); ++slot) {
        const auto& [h, v] = areas[slot];
        // Cells become panel units here: a centre of 0.5 lies 50 units from the origin, midway
        // between the first two blocks.
        const eng::Vec2 to{x_ + blockSizeH * h.centre, y_ + blockSizeV * v.centre};
        // The burst starts at the nutrient block with scale 1, one cell, and reaches the area's
        // centre with the area's size in cells as its scale.
        nutrient.BeginNutrientBurst(static_cast<int>(slot), from, to, {1.f, 1.f}, {h.size, v.size},
                                    kRuleBurstFrames);
    }
}

// Promotes the blocks around a dug nutrient and starts its burst. It does not set
// m_bNutrientTouch, and CheckNutrientEnd looks for finished bursts only while that flag is on.
void PuzzleBase::ProcNutrient(PuzzleBlock* nutrientBlock) {
    if (!nutrientBlock) return;
    const int column = ColumnOf(*nutrientBlock);
    const PuzzleColumn* own = GetBlockColumn(column);
    if (!own) return;
    const int index = own->IndexOf(nutrientBlock);
    NutrientTargets(*nutrientBlock, column, index, nutrientWork_);
    if (nutrientBlock->getType() <= BlockTypeLevel3) {
        // The near levels take their blocks in an order drawn at random; every candidate is
        // promoted all the same, so the order only matters to what else draws afterwards.
        std::vector<CandidateDraw> draws;
        // One value is drawn per candidate, next blocks included, so the number of candidates
        // decides how far the shared random sequence moves on.
        draws.reserve(nutrientWork_.size());
        for (PuzzleBlock* block : nutrientWork_)
            draws.push_back({block, libdef::g_random.GetI() % 100});
        // A stable sort keeps blocks with equal values in candidate order, so the same draws give
        // the same order on each platform.
        std::stable_sort(
            draws.begin(), draws.end(),
            [](const CandidateDraw& a, const CandidateDraw& b) { return a.val < b.val; });
        for (size_t i = 0; i < draws.size(); ++i) nutrientWork_[i] = draws[i].block;
    }
    for (PuzzleBlock* block : nutrientWork_)
        if (!block->getIsNext()) block->ChangeHigherType(kNutrientWait);
    // The burst reads the nutrient's type and position, and only then is its mark taken off.
    BeginNutrientBursts(*nutrientBlock, column, index);
    nutrientBlock->setIsNutrient(false);
}

void PuzzleBase::ProcRandomNutrient(int count) {
    nutrientWork_.clear();
    PuzzleColumnFor(
        [&](int, int, PuzzleBlock& block) {
            if (!block.getIsNext() && block.getType() != BlockTypeHard)
                nutrientWork_.push_back(&block);
            return true;
        },
        false);
    // With 12 candidates, a count of 5 promotes 5, while 0 or 20 promotes all 12.
    const size_t n = count > 0 && static_cast<size_t>(count) <= nutrientWork_.size()
                         ? static_cast<size_t>(count)
                         : nutrientWork_.size();
    for (size_t k = 0; k < n; ++k) {
        // Each pick is taken out of the list, so no block rises twice. The modulo cannot meet an
        // empty list, as n is never above the list's size and is 0 when there are no candidates.
        const auto pick = static_cast<size_t>(libdef::g_random.GetI()) % nutrientWork_.size();
        PuzzleBlock* block = nutrientWork_[pick];
        nutrientWork_.erase(nutrientWork_.begin() + static_cast<std::ptrdiff_t>(pick));
        block->ChangeHigherType(kNutrientWait);
        const eng::Vec2 at = block->getPos();
        // Start and end are the same point, so this burst grows in place to one and a half times
        // its size.
        block->BeginNutrientBurst(0, at, at, {1.f, 1.f}, {kRandomBurstScale, kRandomBurstScale},
                                  kRuleBurstFrames);
    }
}

// Only blocks already moving count. One still shaking before its fall does not.
bool PuzzleBase::AnyFalling() const {
    for (const auto& column : columnList)
        for (const PuzzleBlock* block : column->Blocks())
            if (block->getStat() == BlockStatDrop) return true;
    return false;
}

// Works in two stages: first it finds a burst that has finished playing, then it waits until no
// block is still changing type. Only then may the promoted blocks unite, since a match pass before
// that would still see their old types.
void PuzzleBase::CheckNutrientEnd() {
    if (m_bNutrientTouch) {
        for (const auto& column : columnList)
            for (PuzzleBlock* block : column->Blocks()) {
                // A block that moves or changes keeps its slot flags, so its burst is looked at
                // again in a later frame.
                if (block->getStat() != BlockStatNone || block->IsChange) continue;
                for (size_t slot = 0; slot < block->m_bNutrientSet.size(); ++slot) {
                    if (!block->m_bNutrientSet[slot] ||
                        block->nutrientScaleEffect[slot].IsDrawing())
                        continue;
                    block->m_bNutrientSet[slot] = false;
                    m_bNutrientEnd = true;
                }
            }
    }
    // The end flag stays set over several frames if need be, until the check below finds no block
    // changing.
    if (!m_bNutrientEnd) return;
    for (const auto& column : columnList)
        for (const PuzzleBlock* block : column->Blocks())
            if (block->IsChange) return;
    m_bNutrientTouch = false;
    m_bNutrientEnd = false;
    // While a block falls no pass is run from here. The match pass follows its landing instead.
    if (!AnyFalling()) DeleteBlock();
}

// PuzzleBlock::Process raises the flag through SetSkillEnd when a marked block's change ends.
// Blocks still changing keep their mark and raise the flag again when they are done.
void PuzzleBase::CheckSkillEnd() {
    if (!m_bSkillEnd) return;
    m_bSkillEnd = false;
    bool falling = false;
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) {
            if (!block->IsEndTypeChangeAnim || block->IsChange) continue;
            block->IsEndTypeChangeAnim = false;
            // Only blocks whose change has just ended are asked, not the whole board as in
            // AnyFalling.
            falling = falling || block->getStat() == BlockStatDrop;
        }
    if (!falling) DeleteBlock();
}

// --- Skill counters ---

int PuzzleBase::GetSkillTurnCount(int level) const {
    return Domain::Monster::MonsterSkillUtility::GetSkillTurnCount(level);
}

void PuzzleBase::RefreshSkillButtons() {
    // A board built without a battle, or a battle without the skill panel, has nothing to refresh.
    PuzzleSkill* skill = Parent ? Parent->GetPuzzleSkill() : nullptr;
    if (!skill) return;
    skill->RefleshSkillCount();
    skill->RefleshSkillGuage();
    skill->RefleshSkillBtnActive();
}

void PuzzleBase::AdvanceSkillCounters() {
    for (int level = 0; level < kBlockLevels; ++level) {
        // With a turn of 5 the count goes from 4 to 5 and stays there. A level without a monster
        // has a turn of 0, so its count of 0 does not move.
        int& count = skillBlockAppearCount[static_cast<size_t>(level)];
        // A counter the first-turn passive set above the turn is left where it is.
        if (count < GetSkillTurnCount(level)) ++count;
    }
    RefreshSkillButtons();
}

// Without a count the level is charged fully, to its skill's turn.
void PuzzleBase::SetSkillBlockAppearCount(int level) {
    SetSkillBlockAppearCount(level, GetSkillTurnCount(level));
}

void PuzzleBase::SetSkillBlockAppearCount(int level, int n) {
    if (level < 0 || level >= kBlockLevels) return;
    // The value is stored as given, without a cap at the turn, so a caller may set a counter above
    // it.
    skillBlockAppearCount[static_cast<size_t>(level)] = n;
    RefreshSkillButtons();
}

int PuzzleBase::GetSkillBlockAppearCount(int level) const {
    if (level < 0 || level >= kBlockLevels) return 0;
    return skillBlockAppearCount[static_cast<size_t>(level)];
}

void PuzzleBase::UpdateSkillBlockAppearCount(int level, float rate) {
    if (level < 0 || level >= kBlockLevels) return;
    const auto turn = static_cast<float>(GetSkillTurnCount(level));
    float boost = 0.f;
    // Without decoration data the boost stays 0 and the rate alone decides.
    if (const auto* decos = Domain::Core::GlobalData::Instance().DecoEntity()) {
        using Domain::Deco::DecoSkillType;
        boost = decos->GetSettingDecoSkillValue(
                    static_cast<int>(DecoSkillType::MonsterSkillBoostPlus), turn) +
                decos->GetSettingDecoSkillValue(
                    static_cast<int>(DecoSkillType::MonsterSkillBoostPercent), turn);
    }
    // The cap applies to the rate only. A turn of 10 at rate 0.25 gives 2.5, rounded up to 3,
    // while rate 1 with a boost of 1.5 gives 12, above the turn.
    skillBlockAppearCount[static_cast<size_t>(level)] =
        static_cast<int>(std::ceil(std::min(rate, 1.f) * turn + boost));
    RefreshSkillButtons();
}

// --- Target marks and shake ---

int PuzzleBase::CountTargetBlock(bool containNext) const {
    int count = 0;
    PuzzleColumnFor(
        [&](int, int, PuzzleBlock& block) {
            if ((containNext || !block.getIsNext()) && block.IsHeroTarget()) ++count;
            return true;
        },
        false);
    return count;
}

// IsBoardShaking reads the suspended state, so it answers true from the Resume at the end on.
void PuzzleBase::BeginShake() {
    // 0 for a frame, then -10 and +10 for two frames each, the last swing for one: 36 frames.
    shakeAnim->SetFrame(0, 0.f, 1);
    for (int i = 1; i <= 17; ++i) shakeAnim->SetFrame(i, i % 2 ? -kShakeSwing : kShakeSwing, 2);
    shakeAnim->SetFrame(18, kShakeSwing, 1);
    shakeAnim->SetFrame(19, 0.f, 0);
    shakeAnim->SetForward();
    shakeAnim->Resume();
}

}  // namespace Qel::Puzzle
