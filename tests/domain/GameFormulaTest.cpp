/*
 * Pins the cost formulas to exact whole numbers, including the places where single precision
 * changes the result. Each case wraps one formula call, and a single parameterised test runs the
 * call and compares the price. The rounding rule is tested directly afterwards with halves,
 * near-halves and negative input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "domain/GameFormula.h"

namespace {

using Qel::Domain::Core::GameFormula;

// The call is stored as a function, so formulas with different numbers of arguments share one case
// type and run inside the test, not while the cases are being registered. The result is 64 bits
// wide because some prices exceed 32 bits.
struct CostCase {
    std::string name;
    std::function<int64_t()> cost;
    int64_t expected;
};

class GameFormulaCost : public ::testing::TestWithParam<CostCase> {};

TEST_P(GameFormulaCost, MatchesTheServersArithmetic) {
    EXPECT_EQ(GetParam().cost(), GetParam().expected);
}

// The reinforce cases are easy to check by hand: 3 x 100 x 5 = 1500, and 3 x 5592407 = 16777221,
// which has no exact float. The last line turns each case name into the test's name, so names must
// be unique and use letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Costs, GameFormulaCost,
    ::testing::Values(
        CostCase{"Evolution_1_1", [] { return GameFormula::EvolutionPower(1, 1); }, 1100},
        CostCase{"Evolution_1_2", [] { return GameFormula::EvolutionPower(1, 2); }, 1300},
        // 0.2f for 1/5 makes r 1424.9999989 in double; narrowing to float gives 1425.
        CostCase{"Evolution_1_5", [] { return GameFormula::EvolutionPower(1, 5); }, 1400},
        CostCase{"Evolution_2_1", [] { return GameFormula::EvolutionPower(2, 1); }, 24000},
        CostCase{"Evolution_3_5", [] { return GameFormula::EvolutionPower(3, 5); }, 182100},
        CostCase{"Evolution_0_3", [] { return GameFormula::EvolutionPower(0, 3); }, 0},
        CostCase{"Evolution_5_1", [] { return GameFormula::EvolutionPower(5, 1); }, 1371200},
        // 60.5 and 112.5 go to the even neighbour.
        CostCase{"Inheritance3_1_1", [] { return GameFormula::InheritancePower3(1, 1); }, 6000},
        CostCase{"Inheritance3_5_1", [] { return GameFormula::InheritancePower3(5, 1); }, 11200},
        CostCase{"Inheritance3_0_3", [] { return GameFormula::InheritancePower3(0, 3); }, 15000},
        CostCase{"Inheritance2_10_1_0_1",
                 [] { return GameFormula::InheritancePower2(10, 1, 0, 1); }, 4000},
        CostCase{"Inheritance2_3_2_1_2", [] { return GameFormula::InheritancePower2(3, 2, 1, 2); },
                 8100},
        // 268530000 is not a float: the server's single precision gives 268529984.
        CostCase{"Inheritance2_FloatGranularity",
                 [] { return GameFormula::InheritancePower2(26853, 9, 0, 1); }, 268529984},
        CostCase{"Inheritance1_IsTheSum",
                 [] { return GameFormula::InheritancePower1(1, 1, 3, 2, 1); }, 6000 + 5400},
        CostCase{"Reinforce_100_5", [] { return GameFormula::ReinforcePower(100, 5); }, 1500},
        // Past 2^24 the float conversion shows: 16777221 becomes 16777220.
        CostCase{"Reinforce_FloatGranularity",
                 [] { return GameFormula::ReinforcePower(5592407, 1); }, 16777220},
        // Past 32 bits the cost grows instead of wrapping to a negative price.
        CostCase{"Reinforce_Past32Bits", [] { return GameFormula::ReinforcePower(100000, 10000); },
                 3000000000},
        CostCase{"Inheritance3_Past32Bits",
                 [] { return GameFormula::InheritancePower3(1, 1000000); }, 6000000000}),
    [](const auto& info) { return info.param.name; });

// Negative input mirrors positive input: the magnitude is rounded and the sign put back. That is
// why -0.49999997 gives -1; adding 0.5 to the signed value and taking the floor would give 0.
TEST(GameFormulaRoundToEven, HalvesGoEvenOtherwiseFloatFloorOfSumWithHalf) {
    const struct {
        float in, out;
    } cases[] = {
        {0.5f, 0.f},
        {1.5f, 2.f},
        {2.5f, 2.f},
        {3.5f, 4.f},
        {2.4f, 2.f},
        {2.6f, 3.f},
        {-0.5f, 0.f},
        {-1.5f, -2.f},
        {-2.5f, -2.f},
        {-2.6f, -3.f},
        {-2.4f, -2.f},
        // The float sum 0.49999997f + 0.5f rounds to 1.0f, so this one rounds up.
        {0.49999997f, 1.f},
        {-0.49999997f, -1.f},
        {0.f, 0.f},
    };
    // Exact comparison is intended, since the expected values are small whole numbers that a float
    // holds exactly. A result of -0 for -0.5 would also pass, because it compares equal to 0.
    for (const auto& c : cases) EXPECT_EQ(GameFormula::RoundToEven(c.in), c.out) << c.in;
}

}  // namespace
