// The monster damage formula and the decimal numbers under it: exact decimal products where
// binary floats drift, the single-precision order of the final sum, the floor of 1 and the
// immunity of a class resist of 0.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/controller/AttackDamage.h"
#include "battle/controller/Decimal.h"

namespace {

using Qel::Battle::AttackDamageInputs;
using Qel::Battle::ComputeAttackDamage;
using Qel::Battle::Decimal;

// Strings pin the stored decimal digits, and the float checks pin the way back to the nearest
// float.
TEST(DecimalTest, FloatsEnterByTheirSevenDigitTextAndMultiplyExactly) {
    EXPECT_EQ(Decimal::FromFloat(1.1f).ToString(), "1.1");
    EXPECT_EQ(Decimal::FromFloat(-0.25f).ToString(), "-0.25");
    // The nearest float is 123456792; keeping seven significant digits gives 1234568 followed by
    // two zeros, so the integer digits past the seventh are lost on entry.
    EXPECT_EQ(Decimal::FromFloat(123456789.f).ToString(), "123456800");
    const Decimal product = Decimal::FromFloat(0.9f) * Decimal::FromFloat(1.1f);
    EXPECT_EQ(product.ToString(), "0.99");
    EXPECT_EQ(product.ToFloat(), 0.99f);
    // Where the binary product of the nearest floats misses the nearest float.
    volatile float a = 0.7f, b = 1.3f;
    // Volatile operands keep the compiler from folding the product at build time, so this is the
    // real single-precision multiplication.
    EXPECT_NE(a * b, 0.91f);
    EXPECT_EQ((Decimal::FromFloat(a) * Decimal::FromFloat(b)).ToFloat(), 0.91f);
    EXPECT_EQ((Decimal::FromInt(1) * Decimal::FromFloat(1.1f) * Decimal::FromInt(35)).ToString(),
              "38.5");
    EXPECT_EQ((Decimal::FromFloat(0.1f) + Decimal::FromFloat(0.2f)).ToString(), "0.3");
    EXPECT_EQ((Decimal::FromInt(2) - Decimal::FromFloat(2.5f)).ToString(), "-0.5");
    EXPECT_EQ(Decimal::FromFloat(0.f).ToString(), "0");
}

TEST(DecimalTest, LongProductsKeepTwentyEightDigits) {
    Decimal d = Decimal::FromFloat(1.234567f);
    // Eight multiplications on top of the starting value make nine factors, hence the power of 9
    // below. Six decimals per factor would need 54 exactly, so the product has to be rounded.
    for (int i = 0; i < 8; ++i) d = d * Decimal::FromFloat(1.234567f);
    // The value is about 6.66, so 28 digits and the point take 29 characters.
    EXPECT_LE(d.ToString().size(), 30u);
    EXPECT_NEAR(d.ToDouble(), std::pow(1.234567, 9), 1e-9);
}

TEST(AttackDamageTest, Table) {
    AttackDamageInputs example;  // the worked example of the damage rules
    example.damage = 100;
    example.blockFactor = 1.2f;
    example.stageDefenseFactor = 1.1f;
    example.heroDefense = 35;
    example.attributeRate = 0.9f;
    example.classResist = 1.1f;

    struct Case {
        const char* name;
        AttackDamageInputs in;
        int damage;
        float resist;
    };
    // Works on a copy of the example, so a row's changes never leak into the next.
    auto with = [&](auto change) {
        AttackDamageInputs in = example;
        change(in);
        return in;
    };
    // The example gives an attack of 100 * 1.2 = 120 and a defence of 35 * 1.1 = 38.5. With both
    // resists at 1 that leaves 81.5, expected as 82.
    const Case cases[] = {
        {"worked example", example, 81, 0.99f},
        {"equal attributes, resist 1",
         with([](AttackDamageInputs& in) { in.attributeRate = in.classResist = 1.f; }), 82, 1.f},
        {"defence 38.5 against 38 is raised to 1", with([](AttackDamageInputs& in) {
             // 38 - 38.5 is -0.5, which the floor lifts to 1.
             in.damage = 38;
             in.blockFactor = 1.f;
             in.attributeRate = in.classResist = 1.f;
         }),
         1, 1.f},
        {"class resist 0 is immune", with([](AttackDamageInputs& in) { in.classResist = 0.f; }), 0,
         0.f},
        {"percentage defence adds its share", with([](AttackDamageInputs& in) {
             in.attributeRate = in.classResist = 1.f;
             // The field takes the share already worked out in defence points, not the percentage:
             // 81.5 - 3.5 = 78.
             in.decoDefensePercent = 3.5f;  // 10 % of 35
         }),
         78, 1.f},
        {"flat defence and both attack bonuses", with([](AttackDamageInputs& in) {
             in.attributeRate = in.classResist = 1.f;
             in.decoDefensePlus = 1.5f;
             // Bonuses join after the block factor: 120 + 15 - (38.5 + 1.5) = 95. Scaling them too
             // would give 138 - 40 = 98.
             in.decoComboBonus = 10.f;
             in.decoMonsterBonus = 5.f;
         }),
         95, 1.f},
        {"attack-up rate multiplies the base", with([](AttackDamageInputs& in) {
             in.attributeRate = in.classResist = 1.f;
             // 120 * 2.2 - 38.5 = 225.5, expected as 226; the defence is not multiplied.
             in.attackUpRate = 2.2f;
         }),
         226, 1.f},
        {"defence down lowers the defence", with([](AttackDamageInputs& in) {
             in.attributeRate = in.classResist = 1.f;
             // Defence halves to 19.25, and 120 - 19.25 = 100.75 becomes 101.
             in.defenseDown = 0.5f;
         }),
         101, 1.f},
    };
    for (const Case& c : cases) {
        const auto out = ComputeAttackDamage(c.in);
        EXPECT_EQ(out.damage, c.damage) << c.name;
        // Exact float equality holds because the resist, attribute rate times class resist, is
        // multiplied in decimal. A class resist of 0 makes it 0, and that row's damage stays 0
        // despite the floor.
        EXPECT_EQ(out.resist, c.resist) << c.name;
    }
}

}  // namespace
