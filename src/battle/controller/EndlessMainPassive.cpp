// The equipped monsters' passive skills, registered once as the battle begins: each effect
// adds to the battle's accumulator, which the falls, damage, hero clock, attack counter,
// monster births and skill counters read for the rest of the battle.
#include <array>
#include <cmath>
#include <string_view>

#include "battle/controller/EndlessMain.h"
#include "core/ConvertClass.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterSkillUtility.h"
#include "domain/SkillEffect.h"
#include "domain/SkillInfo.h"
#include "puzzle/ui/PuzzlePassiveSkillUI.h"

namespace Qel::Battle {

namespace {
using Domain::Monster::MonsterSkillData;
using Domain::Monster::MonsterSkillUtility;
using Domain::Skill::SkillEffect;

// Game texts the master data's targets name: the monster's own level, every level, and the
// monster types 0 to 4.
constexpr int kTargetOwnLevelText = 1223;
constexpr int kTargetAllLevelsText = 1224;
// The five type texts are consecutive, 745 to 749, so the type is the text id minus 745: 747 is
// type 2.
constexpr int kTargetFirstTypeText = 745;
constexpr int kMonsterTypes = 5;

using PassiveRoutine = void (EndlessMain::*)(int);

// The id is only a view, so the string behind it must outlive the table, which lasts until the
// program ends.
struct PassiveRow {
    std::string_view id;
    PassiveRoutine routine;
};

// Built on the first call and shared afterwards. The row count is written out in the type: if it
// exceeded the rows listed, the rest would have an empty id and a null routine.
const std::array<PassiveRow, 8>& PassiveTable() {
    static const std::array<PassiveRow, 8> table{{
        {MonsterSkillData::SKILL_EFFECT_EXTENSION_FALL_BLOCK,
         &EndlessMain::BeginPassiveBlockFallExtension},
        {MonsterSkillData::SKILL_EFFECT_MONSTER_ATTRIBUTE_POWER_UP,
         &EndlessMain::BeginPassiveMonsterAttackPowerUp},
        {MonsterSkillData::SKILL_EFFECT_HERO_DEFENSE_DOWN,
         &EndlessMain::BeginPassiveHeroDefenseDown},
        {MonsterSkillData::SKILL_EFFECT_MONSTER_DIVISION,
         &EndlessMain::BeginPassiveMonsterDivision},
        {MonsterSkillData::SKILL_EFFECT_LOWER_ATTACK_FREQUENCY,
         &EndlessMain::BeginPassiveSkillLowerAttackFrequency},
        {MonsterSkillData::SKILL_EFFECT_COMBO_FEVER, &EndlessMain::BeginPassiveComboFever},
        {MonsterSkillData::SKILL_EFFECT_HERO_WALK_TIME, &EndlessMain::BeginPassiveHeroWalkTime},
        {MonsterSkillData::SKILL_EFFECT_SKILL_TURN, &EndlessMain::BeginPassiveSkillTurn},
    }};
    return table;
}

// Null when there is no skill entity. The routines below use the result unchecked, since
// BeginPassiveSkill calls them only after finding a skill through that same entity.
Domain::Skill::PassiveSkill* Accumulator() {
    auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
    return skills ? &skills->PassiveSkill() : nullptr;
}

// The level's passive effect of that id; a missing one reads as zeros.
SkillEffect Effect(int level, std::string_view id) {
    // Returned as a copy, so a default effect can stand in for a missing one and callers need no
    // null check.
    const SkillEffect* effect =
        MonsterSkillUtility::GetSkillEffect(level, id, MonsterSkillData::Passive);
    return effect ? *effect : SkillEffect();
}

bool TargetIs(int level, std::string_view id, int textId) {
    return MonsterSkillUtility::IsSameTargetName(level, id, MonsterSkillData::Passive, textId);
}

// Own level, all levels, or neither (nothing registers).
enum class Scope { Own, All, None };
// The own-level text is tested first and wins if both should match.
Scope ScopeOf(int level, std::string_view id) {
    if (TargetIs(level, id, kTargetOwnLevelText)) return Scope::Own;
    if (TargetIs(level, id, kTargetAllLevelsText)) return Scope::All;
    return Scope::None;
}
}  // namespace

void EndlessMain::StartPassiveSkill() {
    Domain::Skill::PassiveSkill* passive = Accumulator();
    if (!passive) return;
    // The accumulator and the icon list are prepared before the loop, because registering the
    // levels fills both.
    passive->Initialize();
    _passiveIcons.clear();
    for (int level = 0; level < Puzzle::PuzzleBase::kBlockLevels; ++level) BeginPassiveSkill(level);
    if (!_puzzleBase) return;
    // A second loop, because a skill turn effect can reach all levels: one registered by level 4
    // also counts for level 0, whose value would already have been handed over in a single loop.
    for (int level = 0; level < Puzzle::PuzzleBase::kBlockLevels; ++level)
        _puzzleBase->UpdateSkillBlockAppearCount(level, passive->GetSkillTurn(level));
}

void EndlessMain::BeginPassiveSkill(int level) {
    const auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
    const Domain::Skill::SkillInfo* skill =
        skills ? skills->GetBlockTypePassiveSkillInfo(level) : nullptr;
    if (!skill) return;
    // An empty slot is skipped and does not end the loop, so an effect in a later slot still
    // registers.
    for (int slot = 0; slot < MonsterSkillData::SKILL_EFFECT_NUM; ++slot) {
        const SkillEffect* effect = skill->GetSkillEffect(slot);
        if (!effect || effect->IsEmpty()) continue;
        // The routine is given only the level and finds the effect again by its id, not by the
        // slot, so an id is expected once per level.
        for (const PassiveRow& row : PassiveTable())
            if (row.id == effect->GetEffectID()) (this->*row.routine)(level);
        // Every effect shows on the bar, one this client has no routine for included.
        _passiveIcons.push_back(
            {effect->GetEffectID(), level,
             MonsterSkillUtility::GetPassiveIconName(effect->GetEffectID(), level)});
        // The entry in _passiveIcons is kept even when there is no bar to draw the icon on.
        if (passiveSkillUI) passiveSkillUI->CreateIcon(effect->GetEffectID(), level);
    }
}

void EndlessMain::BeginPassiveBlockFallExtension(int level) {
    Accumulator()->SetBlockFallExtension(
        Effect(level, MonsterSkillData::SKILL_EFFECT_EXTENSION_FALL_BLOCK).GetEffectValue());
}

void EndlessMain::BeginPassiveMonsterAttackPowerUp(int level) {
    constexpr std::string_view id = MonsterSkillData::SKILL_EFFECT_MONSTER_ATTRIBUTE_POWER_UP;
    // The first type whose text matches is registered and ends the search; a target matching none
    // of the five registers nothing.
    for (int type = 0; type < kMonsterTypes; ++type)
        if (TargetIs(level, id, kTargetFirstTypeText + type)) {
            Accumulator()->SetMonsterAttackPowerUp(Effect(level, id).GetEffectValue(), type);
            return;
        }
}

void EndlessMain::BeginPassiveHeroDefenseDown(int level) {
    Accumulator()->SetHeroDefenseDown(
        Effect(level, MonsterSkillData::SKILL_EFFECT_HERO_DEFENSE_DOWN).GetEffectValue());
}

void EndlessMain::BeginPassiveMonsterDivision(int level) {
    // The target is read here as a level number, not matched against a game text. A target of 3
    // flags level 3 whichever monster has the skill; a negative result falls back to the monster's
    // own level.
    int target = ConvertClass::TryParseInt(
        Effect(level, MonsterSkillData::SKILL_EFFECT_MONSTER_DIVISION).GetTarget());
    if (target < 0) target = level;
    // Levels outside 0 to 4 flag nothing.
    Accumulator()->SetMonsterDivision(target);
}

void EndlessMain::BeginPassiveSkillLowerAttackFrequency(int level) {
    // The cast drops the fraction, so 2.9 becomes 2, unlike the effect times below, which are
    // rounded up.
    Accumulator()->SetAttackFrequency(static_cast<int>(
        Effect(level, MonsterSkillData::SKILL_EFFECT_LOWER_ATTACK_FREQUENCY).GetEffectValue()));
}

void EndlessMain::BeginPassiveComboFever(int level) {
    constexpr std::string_view id = MonsterSkillData::SKILL_EFFECT_COMBO_FEVER;
    const Scope scope = ScopeOf(level, id);
    if (scope == Scope::None) return;
    const SkillEffect effect = Effect(level, id);
    // The duration is rounded up to whole units, so 2.1 becomes 3. The last argument is true for
    // the own level only; false means all levels, as None has already returned.
    Accumulator()->SetComboFever(effect.GetEffectValue(),
                                 static_cast<int>(std::ceil(effect.GetEffectTime())), level,
                                 scope == Scope::Own);
}

void EndlessMain::BeginPassiveHeroWalkTime(int level) {
    // This effect is carried by its time, not its value, and is rounded up: 4.2 becomes 5.
    Accumulator()->SetHeroWalkTime(static_cast<int>(
        std::ceil(Effect(level, MonsterSkillData::SKILL_EFFECT_HERO_WALK_TIME).GetEffectTime())));
}

void EndlessMain::BeginPassiveSkillTurn(int level) {
    constexpr std::string_view id = MonsterSkillData::SKILL_EFFECT_SKILL_TURN;
    const Scope scope = ScopeOf(level, id);
    if (scope == Scope::None) return;
    // The value goes in unrounded, with the level and the own-level flag. StartPassiveSkill reads
    // the result back per level through GetSkillTurn and passes it to the board.
    Accumulator()->SetSkillTurn(Effect(level, id).GetEffectValue(), level, scope == Scope::Own);
}

}  // namespace Qel::Battle
