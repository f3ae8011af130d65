/*
 * Turns experience, levels and counts into power costs, mixing 64-bit integer products that
 * saturate with float steps, most of them stored in a variable of their own. The evolution and
 * inheritance formulas divide by 100, pass through RoundToEven and multiply by 100 again, so their
 * prices are rounded to hundreds. TruncToInt64 then brings the float result back into integer
 * range. Merging or reordering the float steps could shift a price by a rounding.
 */
#include "domain/GameFormula.h"

#include <cmath>
#include <limits>

namespace Qel::Domain::Core {

namespace {

// Truncation toward zero that saturates instead of invoking undefined behaviour on values
// past the 64-bit range (an absurd input must not turn into an arbitrary price).
int64_t TruncToInt64(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kMax = 9223372036854775807.0;  // rounds to 2^63
    if (v >= kMax) return std::numeric_limits<int64_t>::max();
    if (v <= -kMax) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// A zero operand cannot overflow, so the two signs alone tell which end of the range to return.
int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min()
                                  : std::numeric_limits<int64_t>::max();
    return r;
}

// Only operands of equal sign can overflow, so the sign of a decides the end.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return a < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return r;
}

}  // namespace

// std::modf gives the fraction the sign of s, hence the separate -0.5 test: 2.5 gives 2, 3.5 gives
// 4 and -3.5 gives -4.
float GameFormula::RoundToEven(float s) {
    double whole = 0.0;
    const double frac = std::modf(static_cast<double>(s), &whole);
    const bool wholeIsEven = std::fmod(whole, 2.0) == 0.0;
    if (s >= 0.0f) {
        if (frac == 0.5) return static_cast<float>(wholeIsEven ? whole : whole + 1.0);
        const float shifted = s + 0.5f;
        return std::floor(shifted);
    }
    if (frac == -0.5) return static_cast<float>(wholeIsEven ? whole : whole - 1.0);
    const float shifted = s - 0.5f;
    return std::ceil(shifted);
}

int64_t GameFormula::ReinforcePower(int materialExp, int baseLevel) {
    const int64_t p = SaturatingMul(SaturatingMul(materialExp, baseLevel), 3);
    // The detour through float drops low digits past 2^24: a product of 16777221 becomes 16777220.
    const float asFloat = static_cast<float>(p);
    return TruncToInt64(std::floor(static_cast<double>(asFloat)));
}

// Evolution 1 with block type 4 gives (1 - 0.25 / 4) x 1500 = 1406.25, then 14.0625, rounded to
// 14, so 1400.
int64_t GameFormula::EvolutionPower(int baseEvolution, int baseBlockType) {
    const float evolution = static_cast<float>(baseEvolution);
    const float exponent = 4.415f;
    const float p =
        static_cast<float>(std::pow(static_cast<double>(evolution), static_cast<double>(exponent)));
    const float q = p / static_cast<float>(baseBlockType);
    const double rWide = (static_cast<double>(p) + static_cast<double>(q) * -0.25) * 1500.0;
    const float r = static_cast<float>(rWide);
    const float s = r / 100.0f;
    const float t = RoundToEven(s);
    const float hundredfold = t * 100.0f;
    return TruncToInt64(hundredfold);
}

// With plus 5, 15 x 15 x 50 / 100 is 112.5, a tie that goes to 112, so the cost is 11200 times
// consumeNum.
int64_t GameFormula::InheritancePower3(int plus, int consumeNum) {
    const float x = static_cast<float>(static_cast<int64_t>(plus) + 10);
    float y = x * x;
    y = y * 50.0f;
    y = y / 100.0f;
    const float t = RoundToEven(y);
    const float hundredfold = t * 100.0f;
    return SaturatingMul(TruncToInt64(hundredfold), consumeNum);
}

// A nextSkillExp of 3 at skillLv 2 gives 300 x 9 / 100 = 27, so 2700; consumeNum 2 and
// sameIdMonsterNum 1 add up to a factor of 3, in all 8100.
int64_t GameFormula::InheritancePower2(int nextSkillExp, int skillLv, int sameIdMonsterNum,
                                       int consumeNum) {
    const float a = static_cast<float>(static_cast<int64_t>(nextSkillExp) * 100);
    const float b = static_cast<float>(static_cast<int64_t>(skillLv) + 1);
    const float bSquared = b * b;
    float y = a * bSquared;
    y = y / 100.0f;
    const float t = RoundToEven(y);
    const float hundredfold = t * 100.0f;
    const int64_t count = static_cast<int64_t>(consumeNum) + sameIdMonsterNum;
    return SaturatingMul(TruncToInt64(hundredfold), count);
}

int64_t GameFormula::InheritancePower1(int plus, int consumeNum, int nextSkillExp, int skillLv,
                                       int sameIdMonsterNum) {
    return SaturatingAdd(InheritancePower3(plus, consumeNum),
                         InheritancePower2(nextSkillExp, skillLv, sameIdMonsterNum, consumeNum));
}

}  // namespace Qel::Domain::Core
