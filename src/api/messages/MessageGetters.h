// The ways a message record reads the decimal texts the server sends in place of numbers.
// Lenient reads go through ConvertClass (0, or -1 when revised, for what does not parse);
// strict reads give nothing instead of a number, so a caller must decide what a bad text
// means rather than show a silent 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "core/DateTime.h"
#include "platform/Base64.h"

namespace Qel::API::Get {

using Text = std::optional<std::string>;

inline std::string_view View(const Text& t) {
    return t ? std::string_view(*t) : std::string_view();
}
inline int32_t Int(const Text& t) {
    return ConvertClass::TryParseInt(View(t));
}
// Server levels count from 1, the client's from 0; -1 for what does not parse.
inline int32_t Revise(const Text& t) {
    return ConvertClass::TryParseServerRevise(View(t));
}
inline int64_t Long(const Text& t) {
    return ConvertClass::TryParseLong(View(t));
}
inline float Float(const Text& t) {
    return ConvertClass::TryParseFloat(View(t));
}
inline uint32_t Uint(const Text& t) {
    return ConvertClass::TryParseUint(View(t));
}
inline std::optional<int32_t> StrictInt(const Text& t) {
    int32_t v = 0;
    if (t && ConvertClass::ParseInt(*t, v)) return v;
    return std::nullopt;
}
inline std::optional<int64_t> StrictLong(const Text& t) {
    int64_t v = 0;
    if (t && ConvertClass::ParseLong(*t, v)) return v;
    return std::nullopt;
}
// A figure the screens count up, subtract or index by (a level, an experience, a day): a
// whole number from 0 to 2^31 - 1. Anything else reads 0, so no difference of two figures
// can overflow and no negative one becomes an index.
inline int64_t Figure(const Text& t) {
    const auto v = StrictLong(t);
    return v && *v >= 0 && *v <= INT32_MAX ? *v : 0;
}
// Only the exact text "1": " 1" and "01" are not set.
inline bool FlagOne(const Text& t) {
    return t && *t == "1";
}
inline bool FlagNonZero(const Text& t) {
    return Int(t) != 0;
}
// The UTF-8 text of a Base64 text; "" for none (and, logged, for text that is not Base64).
inline std::string Base64Text(const Text& t) {
    return ConvertClass::ConvertBase64(View(t));
}
// Nothing for an absent text or one that is not Base64: for texts that are used, not shown.
inline std::optional<std::string> StrictBase64Text(const Text& t) {
    if (!t) return std::nullopt;
    auto bytes = platform::Base64::Decode(*t);
    if (!bytes) return std::nullopt;
    return platform::ToText(*bytes);
}
// The binary date-time whose 64-bit form the text holds; nothing when it holds no number.
// Local kinds set the top bit, so their texts are negative numbers.
inline std::optional<BinaryDateTime> Date(const Text& t) {
    if (!t) return std::nullopt;
    return BinaryDateTime::Parse(*t);
}
inline std::string Base64Of(std::string_view utf8) {
    return platform::Base64::Encode(platform::AsBytes(utf8));
}

}  // namespace Qel::API::Get
