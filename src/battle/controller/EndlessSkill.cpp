/*
 * Turns the up to three effects of a block level's active skill into changes to the board, the
 * hero, the clock and the field. BeginItemEffect must come first: it stores the level that every
 * later lookup uses and counts the item kinds. ExecuteSkill then walks the slots in order and
 * sends each effect id through one table to its routine. The routines keep no results here; they
 * act through the parent controller and skip a board, field or hero list that is not there.
 */
#include "battle/controller/EndlessSkill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/controller/EndlessMain.h"
#include "battle/heroes/MonsterStatus.h"
#include "core/libdef.h"
#include "core/sound/SePuzzle.h"
#include "domain/GlobalData.h"
#include "domain/HeroList.h"
#include "domain/MonsterSkillData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterSkillUtility.h"
#include "domain/SkillEffect.h"
#include "domain/SkillInfo.h"
#include "puzzle/board/PuzzleBase.h"

namespace Qel::Battle {

namespace {

using Domain::Skill::SkillEffect;
using Domain::Skill::SkillInfo;

// Kept apart from the item kind because kinds are shared: ids 7 and 10 both count as
// PuzzleItem_AttributeDamage but run different routines.
enum class Routine {
    Erase,
    BackTime,
    Catch,
    ChangeBlock,
    AttributeDamage,
    FixDamage,
    Nutrient,
    Prevent,
    LowerFrequency,
    Treasure,
    Sleep,
    Palsy,
    Poison
};

struct EffectRow {
    std::string_view id;
    PuzzleItemType kind;
    Routine routine;
};

// One row ties an effect id to the kind that is counted and the routine that runs. A new effect
// needs a row here with the array size raised, and a new routine also needs its case in Execute.
// An id without a row is neither counted nor run.
constexpr std::array<EffectRow, 13> kEffects{{
    {"1", PuzzleItem_Dragon, Routine::Erase},
    {"2", PuzzleItem_Time, Routine::BackTime},
    {"3", PuzzleItem_Catch, Routine::Catch},
    {"4", PuzzleItem_ChangeBlock, Routine::ChangeBlock},
    {"7", PuzzleItem_AttributeDamage, Routine::AttributeDamage},
    {"10", PuzzleItem_AttributeDamage, Routine::FixDamage},
    {"17", PuzzleItem_Nutrient, Routine::Nutrient},
    {"19", PuzzleItem_PreventAttack, Routine::Prevent},
    {"22", PuzzleItem_LowerAttackFrequency, Routine::LowerFrequency},
    {"26", PuzzleItem_TreasureCatch, Routine::Treasure},
    {"27", PuzzleItem_GiveSleep, Routine::Sleep},
    {"28", PuzzleItem_GivePalsy, Routine::Palsy},
    {"29", PuzzleItem_GivePoison, Routine::Poison},
}};

// Ids are compared as text, so "07" would not find the row of "7". The result points into the
// constant table and stays valid.
const EffectRow* EffectRowOf(std::string_view id) {
    for (const EffectRow& row : kEffects)
        if (row.id == id) return &row;
    return nullptr;
}

constexpr int kActive = Domain::Monster::MonsterSkillData::Active;
constexpr int kSkillSlots = 3;

// A start in 0 .. board - area - 1, or 0 for an area as large as the board.
int AreaStart(int board, int area) {
    // The size test has to come first: for an area as large as the board the difference is 0, and
    // the remainder would divide by zero.
    return area >= board ? 0 : libdef::g_random.GetI() % (board - area);
}

}  // namespace

int EndlessSkill::ItemTypeOf(std::string_view effectId) {
    const EffectRow* row = EffectRowOf(effectId);
    return row ? row->kind : -1;
}

// The sizes are clamped before the starts are drawn, since each start depends on the final size.
// On a board 6 wide, a range of 9 becomes width 6 with x = 0. A negative range becomes 0, and such
// an area covers no cells.
SkillArea EndlessSkill::RandomArea(int rangeHorizontal, int rangeVertical, int boardWidth,
                                   int boardHeight) {
    SkillArea area;
    area.width = std::clamp(rangeHorizontal, 0, boardWidth);
    area.height = std::clamp(rangeVertical, 0, boardHeight);
    area.x = AreaStart(boardWidth, area.width);
    area.y = AreaStart(boardHeight, area.height);
    return area;
}

// Looks the skill up anew from the stored level on each call, so no pointer is kept between the
// start and the execution. Null when there is no skill table or no skill for the level.
const SkillInfo* EndlessSkill::Skill() const {
    const auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
    return skills ? skills->GetBlockTypeActiveSkillInfo(m_iSkillBlockLevel) : nullptr;
}

// Finds the figure by effect id and stored level, not by slot, so routines that need no range can
// do without the SkillEffect.
float EndlessSkill::Value(std::string_view effectId) const {
    return Domain::Monster::MonsterSkillUtility::GetEffectValue(m_iSkillBlockLevel, effectId,
                                                                kActive);
}

void EndlessSkill::BeginItemEffect(int level) {
    // Stored before the lookup because Skill() reads it, and kept for ExecuteSkill, which gets no
    // level of its own.
    m_iSkillBlockLevel = level;
    const SkillInfo* skill = Skill();
    if (!skill) return;
    // An empty slot is skipped without ending the search, so a later slot still counts. A skill
    // with ids 7 and 10 adds two uses of the same kind.
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        const SkillEffect* effect = skill->GetSkillEffect(slot);
        if (!effect || effect->IsEmpty()) continue;
        if (const int kind = ItemTypeOf(effect->GetEffectID()); kind >= 0)
            m_pParent->AddCountUseItem(kind);
    }
}

// The slots run in order within this one call, so a later effect works on the board, clock and
// hero as the earlier ones left them. Nothing is counted here; that was done at the start.
void EndlessSkill::ExecuteSkill(float elapsedTime) {
    const SkillInfo* skill = Skill();
    if (!skill) return;
    for (int slot = 0; slot < kSkillSlots; ++slot)
        if (const SkillEffect* effect = skill->GetSkillEffect(slot)) Execute(*effect, elapsedTime);
}

void EndlessSkill::Execute(const SkillEffect& effect, float elapsedTime) {
    const EffectRow* row = EffectRowOf(effect.GetEffectID());
    if (!row) return;
    switch (row->routine) {
        case Routine::Erase:
            ExecuteSkillEraseOjyamaBlock(effect);
            break;
        case Routine::BackTime:
            ExecuteSkillHeroBackTime(elapsedTime);
            break;
        case Routine::Catch:
            ExecuteSkillHeroCatch();
            break;
        case Routine::ChangeBlock:
            ExecuteSkillChangeBlock(effect);
            break;
        case Routine::AttributeDamage:
            ExecuteSkillAttributeDamage();
            break;
        case Routine::FixDamage:
            ExecuteSkillCompleteFixDamage();
            break;
        case Routine::Nutrient:
            ExecuteSkillNutrient(effect);
            break;
        case Routine::Prevent:
            ExecuteSkillPreventAttack();
            break;
        case Routine::LowerFrequency:
            ExecuteSkillLowerAttackFrequency();
            break;
        case Routine::Treasure:
            ExecuteSkillTreasureCatch();
            break;
        case Routine::Sleep:
            ExecuteSkillAbnormal(MonsterStatusSleep, row->id);
            break;
        case Routine::Palsy:
            ExecuteSkillAbnormal(MonsterStatusPalsy, row->id);
            break;
        case Routine::Poison:
            ExecuteSkillAbnormal(MonsterStatusPoison, row->id);
            break;
    }
}

// Draws a new random area on every call, so two area effects of one skill may hit different cells.
// Cells without a block are left out: a 3 by 2 area with one gap gives five pointers. The blocks
// still belong to the board.
std::vector<Puzzle::PuzzleBlock*> EndlessSkill::AreaBlocks(const SkillEffect& effect) const {
    std::vector<Puzzle::PuzzleBlock*> blocks;
    Puzzle::PuzzleBase* board = m_pParent->GetBoard();
    if (!board) return blocks;
    const SkillArea area = RandomArea(effect.GetRangeHorizontal(), effect.GetRangeVertical(),
                                      Puzzle::PuzzleBase::kWidth, Puzzle::PuzzleBase::kHeight);
    for (int i = 0; i < area.height; ++i)
        for (int j = 0; j < area.width; ++j)
            if (Puzzle::PuzzleBlock* block = board->GetBlock(area.x + j, area.y + i))
                blocks.push_back(block);
    return blocks;
}

// Only clay and ojama blocks are removed; the others in the area just get the clash effect. The
// removals are gathered and handed over in one call, and each adds one to the score, so 4 such
// blocks among 6 add 4.
void EndlessSkill::ExecuteSkillEraseOjyamaBlock(const SkillEffect& effect) {
    Puzzle::PuzzleBase* board = m_pParent->GetBoard();
    if (!board) return;
    std::vector<Puzzle::PuzzleBlock*> erased;
    for (Puzzle::PuzzleBlock* block : AreaBlocks(effect)) {
        const BlockType type = block->getType();
        if (type == BlockTypeClay || type == BlockTypeOjama)
            erased.push_back(block);
        else
            board->ForceClashEffect(block);
    }
    if (erased.empty()) return;
    board->ForceClash(erased);
    m_pParent->AddScore(static_cast<uint32_t>(erased.size()));
}

void EndlessSkill::ExecuteSkillHeroBackTime(float elapsedTime) {
    // The effect's value is multiplied by 1000 to match the clock, and the result stops at 0: a
    // time of 30000 with a value of 5 becomes 25000, and 3000 becomes 0 instead of -2000.
    const float time = std::max(m_pParent->Time() - Value("2") * 1000.f, 0.f);
    m_pParent->SetTime(time);
    if (DungeonMeter* meter = m_pParent->GetDungeonMeter()) {
        // The hero has time again: the stage music and no red frame, until a new warning.
        meter->Reset();
        meter->Process(elapsedTime, time);
    }
    if (EndlessDungeon* field = m_pParent->GetDungeon()) field->UpdateDungeon(elapsedTime);
}

void EndlessSkill::ExecuteSkillHeroCatch() {
    // The value is a percentage, so 25 is passed on as 0.25. The catch effect on the field starts
    // whether or not there is a hero list.
    if (auto* heroes = m_pParent->HeroList())
        heroes->CatchHero(m_pParent->GetHeroIndex(), Value("3") / 100.f);
    if (EndlessDungeon* field = m_pParent->GetDungeon()) field->BeginCatchEffect();
}

void EndlessSkill::ExecuteSkillChangeBlock(const SkillEffect& effect) {
    Puzzle::PuzzleBase* board = m_pParent->GetBoard();
    if (!board) return;
    // The new type comes from the controller's block type and not from the stored level, since
    // StartSkill can be given a block that differs from the skill number.
    const auto level = static_cast<BlockType>(m_pParent->SkillBlockType());
    for (Puzzle::PuzzleBlock* block : AreaBlocks(effect)) {
        // Hard blocks inside the area keep their type and get no beam.
        if (block->getType() == BlockTypeHard) continue;
        // The skill has no figure on the field: its beams come from the effect layer's origin.
        block->BeginChangeEffect(kChangeSource.x, kChangeSource.y);
        block->ChangeType(level, 0);
        block->setIsNutrient(false);
        // The board's match pass waits for every change flagged so.
        block->IsEndTypeChangeAnim = true;
    }
    board->SetNutrientTouch(true);
}

void EndlessSkill::ExecuteSkillAttributeDamage() {
    // The controller fills this in through the reference. Both the calculation and the sound
    // happen even when there is no field to take the damage.
    int damage = 0;
    m_pParent->CaluculateSkillDamage(damage);
    if (EndlessDungeon* field = m_pParent->GetDungeon()) {
        field->DamageHero(-1, damage, true, -1, true, MonsterStatusNone);
    }
    m_pParent->PlaySe(static_cast<int>(SE_PUZZLE::SE_SKILL_ID_7_DAMAGE));
}

// The value itself is the damage, without the controller's calculation used for id 7. The cast
// drops any fraction, so 150.9 hits for 150.
void EndlessSkill::ExecuteSkillCompleteFixDamage() {
    if (EndlessDungeon* field = m_pParent->GetDungeon())
        field->DamageHero(-1, static_cast<int>(Value("10")), true, -1, true, MonsterStatusNone);
}

void EndlessSkill::ExecuteSkillNutrient(const SkillEffect& effect) {
    Puzzle::PuzzleBase* board = m_pParent->GetBoard();
    if (!board) return;
    // The figure comes straight from this slot's effect rather than through Value().
    board->ProcRandomNutrient(static_cast<int>(effect.GetEffectValue()));
    board->SetNutrientTouch(true);
}

void EndlessSkill::ExecuteSkillPreventAttack() {
    if (EndlessDungeon* field = m_pParent->GetDungeon())
        field->SetPreventAttackCount(static_cast<int>(Value("19")));
}

void EndlessSkill::ExecuteSkillLowerAttackFrequency() {
    if (EndlessDungeon* field = m_pParent->GetDungeon())
        field->SetAttackGauge(static_cast<int>(Value("22")));
}

void EndlessSkill::ExecuteSkillTreasureCatch() {
    // A percentage like the hero catch, but with no effect started on the field.
    if (auto* heroes = m_pParent->HeroList())
        heroes->CatchTreasure(m_pParent->GetHeroIndex(), Value("26") / 100.f);
}

// One routine serves sleep, palsy and poison: the status says what to set, and the id selects the
// chance, rate and time.
void EndlessSkill::ExecuteSkillAbnormal(int status, std::string_view effectId) {
    using Domain::Monster::MonsterSkillUtility;
    const float chance = Value(effectId);
    // The chance is compared with a roll below 100: at 30, rolls 0 to 29 go on and 30 to 99 stop
    // here. At 0 no roll from 0 up succeeds, and at 100 none fails.
    if (static_cast<float>(libdef::g_random.GetI() % 100) >= chance) return;
    const float rate = MonsterSkillUtility::GetEffectRate(m_iSkillBlockLevel, effectId, kActive);
    const float time = MonsterSkillUtility::GetEffectTime(m_iSkillBlockLevel, effectId, kActive);
    // The rate is turned from percent into a fraction and the time rounded up, so 50 and 2.3
    // arrive as 0.5 and 3.
    if (EndlessDungeon* field = m_pParent->GetDungeon())
        field->UpdateHeroStatus(status, rate / 100.f, std::ceil(time));
}

}  // namespace Qel::Battle
