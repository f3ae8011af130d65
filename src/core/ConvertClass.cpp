/*
 * Converts text to numbers and Base64 to text, and fills message placeholders. The signed integer
 * forms share ParseSigned and the floating forms share ParseFloating, so strict and lenient calls
 * follow one grammar; the strict ones return false where the lenient ones fall back to zero. The
 * methods keep no state between calls.
 */
#include "core/ConvertClass.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "api/packing/IntegerText.h"
#include "engine/Log.h"
#include "platform/Base64.h"

namespace Qel {
namespace {

using IntegerText::ParseMagnitude;
using IntegerText::ParseSigned;
using IntegerText::Trim;

// Copies the number without its group separators into buf, checking the shape: sign,
// digits (',' allowed after the first one), optional '.' and digits, optional exponent.
template <typename F>
bool ParseFloating(std::string_view s, F& out) {
    s = Trim(s);
    char buf[128];
    size_t n = 0;
    size_t i = 0;
    // Each character is copied at most once, so this test is what keeps n inside buf. A text of
    // 128 or more characters after trimming is refused even if it is a number.
    if (s.size() >= sizeof(buf)) return false;
    bool negative = false;
    // The sign stays out of buf because std::from_chars refuses a leading plus; it is applied to
    // the finished value.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    bool digits = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            buf[n++] = c;
            digits = true;
        } else if (c == ',' && digits) {
            // Group sizes are not checked: "1,23,4.5" reads as 1234.5. A comma before the first
            // digit ends the loop and the text fails.
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        buf[n++] = s[i++];
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            buf[n++] = s[i];
            digits = true;
        }
    }
    // One digit on either side of the point is enough, so ".5" and "5." pass and "." does not.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        buf[n++] = 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf[n++] = s[i++];
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            buf[n++] = s[i];
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != s.size()) return false;
    F v{};
    auto [ptr, ec] = std::from_chars(buf, buf + n, v);
    // A value outside F's range, such as 1e999, fails here through ec. out is written on success
    // alone, so callers keep their own default.
    if (ec != std::errc() || ptr != buf + n) return false;
    out = negative ? -v : v;
    return true;
}

}  // namespace

bool ConvertClass::ParseInt(std::string_view str, int32_t& out) {
    return ParseSigned(str, out);
}

bool ConvertClass::ParseLong(std::string_view str, int64_t& out) {
    return ParseSigned(str, out);
}

bool ConvertClass::ParseFloat(std::string_view str, float& out) {
    return ParseFloating(str, out);
}

int32_t ConvertClass::TryParseInt(std::string_view str) {
    // Plain short digit runs are nearly every field of the master tables: read them
    // without the general path.
    if (!str.empty() && str.size() <= 9) {
        int32_t v = 0;
        size_t i = 0;
        for (; i < str.size(); ++i) {
            // As an unsigned value, a character below '0' becomes very large, so the single test
            // against 9 covers both sides.
            unsigned d = static_cast<unsigned char>(str[i]) - '0';
            if (d > 9) break;
            // Nine digits reach at most 999,999,999, so v cannot overflow; raising the length
            // limit would break that.
            v = v * 10 + static_cast<int32_t>(d);
        }
        if (i == str.size()) return v;
    }
    int32_t v = 0;
    return ParseSigned(str, v) ? v : 0;
}

int64_t ConvertClass::TryParseLong(std::string_view str) {
    int64_t v = 0;
    return ParseSigned(str, v) ? v : 0;
}

uint32_t ConvertClass::TryParseUint(std::string_view str) {
    bool negative;
    uint64_t m;
    if (!ParseMagnitude(str, negative, m)) return 0;
    if (negative) return 0;  // "-0" is 0 either way
    // Compared in 64 bits before narrowing, so 4294967297 gives 0 instead of wrapping to 1.
    return m > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(m);
}

// "3" gives 2. "0" and an unreadable text both give -1, so a caller cannot tell them apart.
int32_t ConvertClass::TryParseServerRevise(std::string_view str) {
    // Wraps at the bottom of the range instead of overflowing.
    return static_cast<int32_t>(static_cast<int64_t>(TryParseInt(str)) - 1);
}

float ConvertClass::TryParseFloat(std::string_view str) {
    float v = 0;
    return ParseFloating(str, v) ? v : 0.0f;
}

double ConvertClass::TryParseDecimal(std::string_view str) {
    double v = 0;
    return ParseFloating(str, v) ? v : 0.0;
}

std::string ConvertClass::ConvertBase64(std::string_view convert) {
    if (convert.empty()) return {};
    auto bytes = platform::Base64::Decode(convert);
    if (!bytes) {
        eng::Log::Warning("ConvertBase64: not a Base64 text (" + bytes.error() + ")");
        return {};
    }
    return platform::ToText(*bytes);
}

std::string ConvertClass::ConvertConsiderEmpty(std::string_view convert) {
    std::string text = ConvertBase64(convert);
    return text.empty() ? std::string("なし") : text;
}

std::string ConvertClass::ConvertMessage(std::string_view msg,
                                         const std::vector<std::string>& formatList) {
    if (formatList.empty()) return std::string(msg);
    std::string result;
    result.reserve(msg.size());
    size_t i = 0;
    for (;;) {
        size_t at = msg.find("%s");
        if (at == std::string_view::npos) break;
        result.append(msg.substr(0, at));
        // Inserted entries are not scanned again, so a "%s" inside one stays as text. Entries A
        // and B turn "%s-%s-%s" into "A-B-B"; surplus entries are ignored. The subtraction cannot
        // wrap because an empty list has already returned.
        result.append(formatList[std::min(i, formatList.size() - 1)]);
        msg.remove_prefix(at + 2);
        ++i;
    }
    result.append(msg);
    return result;
}

}  // namespace Qel
