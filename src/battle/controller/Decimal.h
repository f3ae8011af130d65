// A small base-10 number for the battle's damage sums, which must come out as a decimal
// calculator would give them: 0.9 x 1.1 is exactly 0.99, not the binary product of the two
// nearest floats. A float enters through its 7-significant-digit text, integers exactly;
// products and sums are exact while they fit 28 digits (beyond, the last digits are rounded
// half to even). The way out is through double to float.
#pragma once

#include <cstdint>
#include <string>

namespace Qel::Battle {

class Decimal {
public:
    Decimal() = default;
    static Decimal FromInt(int64_t value) { return Decimal(value, 0); }
    // The decimal of the float's shortest text at 7 significant digits (1.1f is 1.1).
    static Decimal FromFloat(float value);

    Decimal operator*(const Decimal& other) const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    bool operator==(const Decimal& other) const;

    double ToDouble() const;
    // Through double, as the battle reads its decimals back.
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    // "-12.345": the digits as they stand, trailing zeros dropped.
    std::string ToString() const;

private:
    using Wide = __int128;
    Decimal(Wide mantissa, int scale) : mantissa_(mantissa), scale_(scale) { Normalise(); }
    // Drops trailing zeros and rounds away digits past 28.
    void Normalise();

    Wide mantissa_ = 0;
    int scale_ = 0;  // the value is mantissa / 10^scale
};

}  // namespace Qel::Battle
