// A started monster skill: each of its three effects is counted as one use of an item kind
// when the skill begins, and run against the board or the current hero once the cut-in has
// played. Effect ids the table does not know are neither counted nor run, so master data
// may carry effects this client has no routine for.
#pragma once

#include <string_view>

#include "puzzle/board/PuzzleBlock.h"

namespace Qel::Domain::Skill {
class SkillEffect;
class SkillInfo;
}  // namespace Qel::Domain::Skill

namespace Qel::Battle {

class EndlessMain;

enum PuzzleItemType {
    PuzzleItem_Dragon,
    PuzzleItem_Time,
    PuzzleItem_Catch,
    PuzzleItem_DragonH,
    PuzzleItem_DragonV,
    PuzzleItem_ChangeBlock,
    PuzzleItem_AttributeDamage,
    PuzzleItem_Nutrient,
    PuzzleItem_PreventAttack,
    PuzzleItem_LowerAttackFrequency,
    PuzzleItem_BlockFallExtension,
    PuzzleItem_MonsterAttackPowerUp,
    PuzzleItem_HeroDefenseDown,
    PuzzleItem_MonsterDivision,
    PuzzleItem_ComboFever,
    PuzzleItem_HeroWalkTime,
    PuzzleItem_SkillTurn,
    PuzzleItem_TreasureCatch,
    PuzzleItem_GiveSleep,
    PuzzleItem_GivePalsy,
    PuzzleItem_GivePoison,
    PuzzleItem_Max
};

// The cells of a skill's random area on a board of width x height.
struct SkillArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class EndlessSkill {
public:
    explicit EndlessSkill(EndlessMain* parent) : m_pParent(parent) {}

    // Where the block-change skill's beams start, in the effect layer.
    static constexpr eng::Vec2 kChangeSource{0.f, 0.f};

    // The item kind an effect id counts as; -1 for ids without a routine.
    static int ItemTypeOf(std::string_view effectId);
    // The area's start draws from the global generator. The start keeps an area narrower
    // than the board off its last column (and a lower one off its top row), as the game has
    // always placed them; sizes are clamped to the board so an area never leaves it.
    static SkillArea RandomArea(int rangeHorizontal, int rangeVertical, int boardWidth,
                                int boardHeight);

    // Remembers the level and counts each effect of its active skill.
    void BeginItemEffect(int level);
    // Runs the effects of the level begun last, slot by slot.
    void ExecuteSkill(float elapsedTime);
    int SkillBlockLevel() const { return m_iSkillBlockLevel; }

private:
    const Domain::Skill::SkillInfo* Skill() const;
    void Execute(const Domain::Skill::SkillEffect& effect, float elapsedTime);
    void ExecuteSkillEraseOjyamaBlock(const Domain::Skill::SkillEffect& effect);
    void ExecuteSkillHeroBackTime(float elapsedTime);
    void ExecuteSkillHeroCatch();
    void ExecuteSkillChangeBlock(const Domain::Skill::SkillEffect& effect);
    void ExecuteSkillAttributeDamage();
    void ExecuteSkillCompleteFixDamage();
    void ExecuteSkillNutrient(const Domain::Skill::SkillEffect& effect);
    void ExecuteSkillPreventAttack();
    void ExecuteSkillLowerAttackFrequency();
    void ExecuteSkillTreasureCatch();
    void ExecuteSkillAbnormal(int status, std::string_view effectId);
    // The blocks of a random area sized by the effect.
    std::vector<Puzzle::PuzzleBlock*> AreaBlocks(const Domain::Skill::SkillEffect& effect) const;
    float Value(std::string_view effectId) const;

    EndlessMain* m_pParent;
    int m_iSkillBlockLevel = 0;
};

}  // namespace Qel::Battle
