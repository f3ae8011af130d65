/*
 * Both calculations share one hero defence but part ways after it: a normal hit subtracts it in
 * single precision, while a skill stays in decimal until it is rounded up.
 */
#include "battle/controller/AttackDamage.h"

#include <cmath>

#include "battle/controller/Decimal.h"

namespace Qel::Battle {

namespace {
template <class Inputs>
Decimal HeroDefence(const Inputs& in) {
    // The two factors scale only the hero's own defence: 0.5 x 1 x 100, plus decoration amounts of
    // 10 and 5, gives 65.
    return Decimal::FromFloat(in.defenseDown) * Decimal::FromFloat(in.stageDefenseFactor) *
               Decimal::FromInt(in.heroDefense) +
           Decimal::FromFloat(in.decoDefensePlus) + Decimal::FromFloat(in.decoDefensePercent);
}
}  // namespace

AttackDamageResult ComputeAttackDamage(const AttackDamageInputs& in) {
    const Decimal def = HeroDefence(in);
    const float resist =
        (Decimal::FromFloat(in.attributeRate) * Decimal::FromFloat(in.classResist)).ToFloat();
    const float attack = (Decimal::FromInt(in.damage) * Decimal::FromFloat(in.attackUpRate) *
                          Decimal::FromFloat(in.blockFactor))
                             .ToFloat();
    // Single precision, in this order: the order fixes the rounding of every step.
    float v = in.decoComboBonus + in.decoMonsterBonus;
    v = v + attack;
    v = v - def.ToFloat();
    v = v * resist;
    // Attack 100 against defence 30 at resist 1.5 gives 105; attack 20 gives -15, which the floor
    // below lifts to 1.
    int damage = static_cast<int>(std::ceil(v));
    // Every hit of a monster the hero is not immune to deals at least 1.
    if (damage < 1 && resist > 0.f) damage = 1;
    return {damage, resist};
}

int ComputeSkillDamage(const SkillDamageInputs& in) {
    const Decimal raw = (Decimal::FromInt(in.attack) * Decimal::FromFloat(in.skillRate) *
                             Decimal::FromFloat(in.blockFactor) -
                         HeroDefence(in)) *
                        Decimal::FromFloat(in.attributeRate);
    const int damage = static_cast<int>(std::ceil(raw.ToFloat()));
    if (damage >= 1) return damage;
    // An attribute rate of 0 still deals 1 here, unlike a normal hit, where it makes the resist 0.
    return in.classResist > 0.f ? 1 : 0;
}

}  // namespace Qel::Battle
