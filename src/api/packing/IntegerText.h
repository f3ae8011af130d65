// The one rule for reading a decimal integer out of a text: white space around it, an
// optional sign, digits, and a value that fits the type. The core's lenient conversions and
// the message records' getters both read numbers through it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Qel::IntegerText {

// The white space accepted around a number (CR included, so the last field of a CR LF
// line still reads).
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Sign and magnitude of a decimal integer; false for anything that is not one or whose
// magnitude does not fit 64 bits.
constexpr bool ParseMagnitude(std::string_view s, bool& negative, uint64_t& magnitude) {
    s = Trim(s);
    negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    uint64_t v = 0;
    for (char c : s) {
        unsigned d = static_cast<unsigned char>(c) - '0';
        if (d > 9) return false;
        if (v > (std::numeric_limits<uint64_t>::max() - d) / 10) return false;
        v = v * 10 + d;
    }
    magnitude = v;
    return true;
}

template <typename T>
constexpr bool ParseSigned(std::string_view s, T& out) {
    bool negative;
    uint64_t m;
    if (!ParseMagnitude(s, negative, m)) return false;
    constexpr uint64_t maxPos = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
        if (m > maxPos + 1) return false;
        out = m == maxPos + 1 ? std::numeric_limits<T>::min() : -static_cast<T>(m);
    } else {
        if (m > maxPos) return false;
        out = static_cast<T>(m);
    }
    return true;
}

}  // namespace Qel::IntegerText
