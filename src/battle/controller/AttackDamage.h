// The damage one monster deals per hit, fixed when it is born: its attack raised by the
// passive skills and the stage's block-level factor, less the hero's defence, scaled by
// the attribute and class relation. The defence, the resist and the raised attack are
// formed in decimal (so 0.9 x 1.1 is 0.99); the rest is single-precision arithmetic in a
// fixed order, so every client computes the same integer. The controller gathers the
// inputs from the battle; this is the arithmetic alone.
#pragma once

namespace Qel::Battle {

struct AttackDamageInputs {
    int damage = 0;           // the monster's battle attack with its event bonus
    float defenseDown = 1.f;  // the passive hero-defence factor
    float stageDefenseFactor = 1.f;
    int heroDefense = 0;
    float decoDefensePlus = 0.f;     // the set decoration's flat defence
    float decoDefensePercent = 0.f;  // its share of the hero's defence, already worked out
    float attributeRate = 1.f;
    float classResist = 1.f;
    float blockFactor = 1.f;
    float attackUpRate = 1.f;
    float decoComboBonus = 0.f;
    float decoMonsterBonus = 0.f;
};

struct AttackDamageResult {
    int damage = 0;
    float resist = 1.f;
};

AttackDamageResult ComputeAttackDamage(const AttackDamageInputs& in);

// The damage of a monster skill's attribute strike: the equipped monster's attack scaled by
// the skill's rate and the block level's factor, less the same hero defence, times the
// attribute rate, all in decimal and rounded up. The class resist only decides whether a
// blow that does nothing still deals 1; a negative figure is never dealt.
struct SkillDamageInputs {
    int attack = 0;
    float skillRate = 0.f;
    float blockFactor = 1.f;
    float defenseDown = 1.f;
    float stageDefenseFactor = 1.f;
    int heroDefense = 0;
    float decoDefensePlus = 0.f;
    float decoDefensePercent = 0.f;
    float attributeRate = 1.f;
    float classResist = 1.f;
};

int ComputeSkillDamage(const SkillDamageInputs& in);

}  // namespace Qel::Battle
