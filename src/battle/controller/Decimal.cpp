/*
 * Does base-10 arithmetic on a 128-bit integer mantissa and a count of decimal places. Values
 * built through the two-argument constructor pass through Normalise, which bounds the digits and
 * strips trailing zeros, so equal values end up with equal fields. Floats come in by way of
 * printed text and go out by way of ToString and strtod.
 */
#include "battle/controller/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Qel::Battle {

namespace {
using Wide = __int128;
constexpr int kMaxDigits = 28;

Wide Pow10(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

const Wide kLimit = Pow10(kMaxDigits);

// One decimal digit less, rounding half to even.
Wide DropDigit(Wide m) {
    // Division truncates toward zero, so q and r carry the sign of m. 25 gives 2, 35 gives 4 and
    // -35 gives -4.
    const Wide q = m / 10;
    const Wide r = m % 10;
    const Wide absR = r < 0 ? -r : r;
    const bool up = absR > 5 || (absR == 5 && (q % 2 != 0));
    return up ? (m < 0 ? q - 1 : q + 1) : q;
}
}  // namespace

void Decimal::Normalise() {
    // Sheds only places after the point: at scale 0 a longer mantissa stands as it is.
    while (scale_ > 0 && (mantissa_ >= kLimit || mantissa_ <= -kLimit || scale_ > kMaxDigits)) {
        mantissa_ = DropDigit(mantissa_);
        --scale_;
    }
    // Brings 1.10 and 1.1 both to mantissa 11, scale 1. operator== compares the fields and relies
    // on this single form.
    while (scale_ > 0 && mantissa_ % 10 == 0) {
        mantissa_ /= 10;
        --scale_;
    }
    if (mantissa_ == 0) scale_ = 0;
}

Decimal Decimal::FromFloat(float value) {
    if (!std::isfinite(value) || value == 0.f) return {};
    // Seven significant digits, as the battle's decimal conversion of a float keeps them.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    // d.dddddde±x
    Wide mantissa = 0;
    bool negative = false;
    const char* p = text;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    int fraction = 0;
    bool afterPoint = false;
    for (; *p && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        mantissa = mantissa * 10 + (*p - '0');
        if (afterPoint) ++fraction;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // 1.1f prints as 1.100000e+00: mantissa 1100000, scale 6, later stripped to 11 and 1. 1e10f
    // gives 6 - 10 = -4, so the mantissa takes four more zeros and the scale becomes 0.
    int scale = fraction - exponent;
    if (scale < 0) {
        mantissa *= Pow10(-scale);
        scale = 0;
    }
    return {negative ? -mantissa : mantissa, scale};
}

Decimal Decimal::operator*(const Decimal& other) const {
    Wide a = mantissa_, b = other.mantissa_;
    int scale = scale_ + other.scale_;
    // Keep the product inside the wide type: both factors hold at most 28 digits, so their
    // product may not; shed the least significant digits of the longer factor first.
    auto digits = [](Wide v) {
        int n = 0;
        for (Wide x = v < 0 ? -v : v; x > 0; x /= 10) ++n;
        return n;
    };
    // Factors with 37 digits between them give a product of at most 37 digits, which __int128 can
    // hold.
    while (digits(a) + digits(b) > 37 && scale > 0) {
        if (digits(a) >= digits(b))
            a = DropDigit(a);
        else
            b = DropDigit(b);
        --scale;
    }
    return {a * b, scale};
}

Decimal Decimal::operator+(const Decimal& other) const {
    Wide a = mantissa_, b = other.mantissa_;
    const int scale = std::max(scale_, other.scale_);
    a *= Pow10(scale - scale_);
    b *= Pow10(scale - other.scale_);
    return {a + b, scale};
}

Decimal Decimal::operator-(const Decimal& other) const {
    return *this + Decimal(-other.mantissa_, other.scale_);
}

bool Decimal::operator==(const Decimal& other) const {
    return mantissa_ == other.mantissa_ && scale_ == other.scale_;
}

std::string Decimal::ToString() const {
    Wide m = mantissa_ < 0 ? -mantissa_ : mantissa_;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m > 0);
    if (scale_ > 0) {
        // Pads so that a digit stands before the point: mantissa 5 at scale 2 becomes "005", then
        // "0.05".
        if (static_cast<int>(digits.size()) <= scale_)
            digits.insert(0, static_cast<size_t>(scale_ + 1) - digits.size(), '0');
        const size_t point = digits.size() - static_cast<size_t>(scale_);
        std::string text = digits.substr(0, point);
        text.push_back('.');
        text.append(digits, point, std::string::npos);
        digits = std::move(text);
    }
    return mantissa_ < 0 ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    // The text is exact, and strtod rounds it correctly.
    return std::strtod(ToString().c_str(), nullptr);
}

}  // namespace Qel::Battle
