// Lenient conversions of the texts that server answers and data files carry: a number that
// does not parse is 0, never an error. Every lenient number parse in the client goes
// through here, so the master tables and the answer readers agree on one rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Qel {

class ConvertClass {
public:
    ConvertClass() = delete;

    // Decimal integer with optional white space around it and an optional sign; anything
    // else, or a value outside the type's range, is 0.
    static int32_t TryParseInt(std::string_view str);
    static int64_t TryParseLong(std::string_view str);
    // 0 to 4294967295; a negative number is 0.
    static uint32_t TryParseUint(std::string_view str);
    // A number counted from 1 by the server, counted from 0 here; -1 when it does not parse.
    static int32_t TryParseServerRevise(std::string_view str);
    // Decimal number with '.' as the decimal point on every device, ',' allowed as a group
    // separator in the integer part, an optional exponent and white space around it.
    static float TryParseFloat(std::string_view str);
    static double TryParseDecimal(std::string_view str);

    // Strict forms for callers that must tell "0" from "not a number".
    static bool ParseInt(std::string_view str, int32_t& out);
    static bool ParseLong(std::string_view str, int64_t& out);
    static bool ParseFloat(std::string_view str, float& out);

    // The UTF-8 text that a standard Base64 text encodes. Text that is not Base64 gives
    // the empty text and a warning in the log, so one bad value cannot stop a screen.
    static std::string ConvertBase64(std::string_view convert);
    // ConvertBase64, with "なし" ("none") in place of an empty result.
    static std::string ConvertConsiderEmpty(std::string_view convert);
    // Fills each "%s" of msg in turn; placeholders past the end of the list take its last
    // entry again. With an empty list the message comes back unchanged.
    static std::string ConvertMessage(std::string_view msg,
                                      const std::vector<std::string>& formatList);
};

}  // namespace Qel
