/*
 * Checks how passive skill effects are registered and combined. A test creates a PassiveSkill,
 * calls Initialize, registers effects with the setters and reads the combined value back. Some
 * effects add up, others keep the largest value, and hero defence factors may cancel one another.
 * Reading the hero defence is not a plain read: it settles the waiting factors and empties their
 * list.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "domain/PassiveSkill.h"

namespace {

using Qel::Domain::Skill::PassiveSkill;

TEST(PassiveSkillDefense, StrengthIsTheFactorMinusOneAtItsOwnPrecision) {
    // In single precision 1.2 - 1 is slightly more than 0.2 and 0.8 - 1 slightly less in size. The
    // result is brought back to the decimals of the factor, because cancelling needs equal
    // magnitudes.
    EXPECT_FLOAT_EQ(PassiveSkill::GetHeroDefenseDownValue(1.2f), 0.2f);
    EXPECT_FLOAT_EQ(PassiveSkill::GetHeroDefenseDownValue(0.85f), -0.15f);
    EXPECT_EQ(PassiveSkill::GetHeroDefenseDownValue(1.0f), 0.0f);
    EXPECT_EQ(PassiveSkill::GetHeroDefenseDownValue(3.0f), 2.0f);
    // 1.2 and 0.8 are exactly opposite once written to their precision.
    EXPECT_EQ(PassiveSkill::GetHeroDefenseDownValue(1.2f),
              -PassiveSkill::GetHeroDefenseDownValue(0.8f));
}

TEST(PassiveSkillDefense, RegisteredFactorsResolveWithCancelling) {
    // Strength is the distance from 1, so 1.3 and 0.7 both have the magnitude 0.3. The strongest
    // factor left after cancelling is the result, and 1.0 means that none is left.
    const struct {
        std::vector<float> factors;
        float resolved;
    } cases[] = {
        {{1.2f, 0.8f}, 1.0f},        // equal and opposite: nothing left
        {{1.2f, 1.2f, 1.1f}, 1.2f},  // a same-sign duplicate goes
        {{1.1f, 1.3f, 0.7f}, 1.1f},  // the strongest pair cancels, the rest decides
        {{1.1f, 1.3f, 1.3f}, 1.3f},
        {{0.7f, 1.1f}, 0.7f},        // strength by magnitude, whatever the sign
        {{1.3f, 0.7f, 1.3f}, 1.0f},  // every entry of the cancelled magnitude goes
        {{}, 1.0f},
    };
    for (const auto& c : cases) {
        // A new object per case, because the last resolved factor stays in it and would show
        // through in a case that cancels out.
        PassiveSkill skill;
        skill.Initialize();
        for (float f : c.factors) skill.SetHeroDefenseDown(f);
        EXPECT_FLOAT_EQ(skill.GetHeroDefenseDown(), c.resolved) << c.factors.size();
        EXPECT_TRUE(skill.GetHeroDefenseDownList().empty());
    }
}

TEST(PassiveSkillDefense, LaterRegistrationsResolveAlone) {
    PassiveSkill skill;
    skill.Initialize();
    skill.SetHeroDefenseDown(0.8f);
    EXPECT_FLOAT_EQ(skill.GetHeroDefenseDown(), 0.8f);
    // The 0.8 was used up by the read before. Were it still waiting, it would win over 1.1, being
    // the stronger of the two.
    skill.SetHeroDefenseDown(1.1f);
    EXPECT_FLOAT_EQ(skill.GetHeroDefenseDown(), 1.1f);
    skill.SetHeroDefenseDown(1.2f);
    skill.SetHeroDefenseDown(0.8f);
    EXPECT_FLOAT_EQ(skill.GetHeroDefenseDown(), 1.1f);  // all cancelled: the previous factor stays
}

TEST(PassiveSkillAttack, ComboFeverAndTypePowerUpCombine) {
    PassiveSkill skill;
    skill.Initialize();
    EXPECT_EQ(skill.GetComboFever(100, 1), 0.0f);
    // The numbers are the rate, the combo count it starts at and the block level. With true it
    // holds for that block level alone, with false for the others as well.
    skill.SetComboFever(0.2f, 3, 1, true);
    skill.SetComboFever(0.3f, 5, 1, false);
    EXPECT_FLOAT_EQ(skill.GetComboFever(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(skill.GetComboFever(4, 1), 0.2f);
    // A combo of 5 reaches both limits, so 0.2 and 0.3 add up; block level 2 below gets just the
    // 0.3.
    EXPECT_FLOAT_EQ(skill.GetComboFever(5, 1), 0.5f);
    EXPECT_FLOAT_EQ(skill.GetComboFever(5, 2), 0.3f);
    EXPECT_FLOAT_EQ(skill.GetTotalAttackUpRate(0, 1, Qel::MonsterType_Normal), 1.0f);

    // Registered values are rates: one power-up of 1.2 makes the rate 1.2, two add up.
    skill.SetMonsterAttackPowerUp(1.2f, Qel::MonsterType_Huge);
    EXPECT_FLOAT_EQ(skill.GetTotalAttackUpRate(0, 1, Qel::MonsterType_Huge), 1.2f);
    skill.SetMonsterAttackPowerUp(0.1f, Qel::MonsterType_Huge);
    EXPECT_FLOAT_EQ(skill.GetMonsterAttackPowerUp(Qel::MonsterType_Huge), 1.3f);
    // The combo rate is added to the power-up, 1.3 + 0.5, not multiplied, which would give 1.95.
    EXPECT_FLOAT_EQ(skill.GetTotalAttackUpRate(5, 1, Qel::MonsterType_Huge), 1.8f);
    // With nothing registered this reads 0, while the total rate starts from a neutral 1.
    EXPECT_EQ(skill.GetMonsterAttackPowerUp(Qel::MonsterType_Rare), 0.0f);
    skill.SetMonsterAttackPowerUp(2.0f, 7);  // not a type: ignored
    EXPECT_EQ(skill.GetMonsterAttackPowerUp(7), 0.0f);
}

TEST(PassiveSkillOthers, SumsMaximaAndFlags) {
    PassiveSkill skill;
    skill.Initialize();
    // The two entries for level 2 do not add up to 0.75; the larger one stays. The 1.5 for level 3
    // reads back as 1.0.
    skill.SetSkillTurn(0.5f, 2, false);
    skill.SetSkillTurn(1.5f, 3, true);
    skill.SetSkillTurn(0.25f, 2, false);
    EXPECT_FLOAT_EQ(skill.GetSkillTurn(2), 0.5f);
    EXPECT_FLOAT_EQ(skill.GetSkillTurn(3), 1.0f);

    skill.SetHeroWalkTime(3);
    skill.SetHeroWalkTime(2);
    // The times add up and come back a thousand times larger: (3 + 2) x 1000.
    EXPECT_EQ(skill.GetHeroWalkTime(), 5000);
    skill.SetAttackFrequency(2);
    skill.SetAttackFrequency(1);
    EXPECT_EQ(skill.GetAttackFrequency(), 3);

    skill.SetBlockFallExtension(0.1f);
    skill.SetBlockFallExtension(0.05f);
    // The larger value stays instead of the sum 0.15. The comparison is exact and in double
    // precision, so a plain widening of the float would fail it.
    EXPECT_EQ(skill.GetBlockFallExtension(), 0.1);  // the decimal 0.1, not the float's 0.100000001

    // Flags are kept per block level, and 4 is accepted while 5 has no effect.
    skill.SetMonsterDivision(4);
    skill.SetMonsterDivision(5);
    EXPECT_TRUE(skill.GetMonsterDivision(4));
    EXPECT_FALSE(skill.GetMonsterDivision(0));
    EXPECT_FALSE(skill.GetMonsterDivision(5));

    // Calling Initialize on a used object has to clear these effects, or they would carry over
    // into the next use.
    skill.Initialize();
    EXPECT_EQ(skill.GetSkillTurn(3), 0.0f);
    EXPECT_EQ(skill.GetHeroWalkTime(), 0);
    EXPECT_EQ(skill.GetBlockFallExtension(), 0.0);
    EXPECT_FALSE(skill.GetMonsterDivision(4));
    EXPECT_EQ(skill.GetTotalAttackUpRate(5, 1, Qel::MonsterType_Huge), 1.0f);
}

}  // namespace
