// Lenient number reads of the texts that message records carry, for the record getters that
// sit below the core's ConvertClass; both read through the one rule in IntegerText.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qel::API {

// Nothing when the text is absent, not a decimal integer or out of range.
std::optional<int64_t> ParseStrictLong(std::string_view text);

inline int32_t LenientInt(const std::optional<std::string>& text) {
    if (!text) return 0;
    const auto v = ParseStrictLong(*text);
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int32_t>(*v) : 0;
}
inline uint32_t LenientUint(const std::optional<std::string>& text) {
    if (!text) return 0;
    const auto v = ParseStrictLong(*text);
    return v && *v >= 0 && *v <= UINT32_MAX ? static_cast<uint32_t>(*v) : 0;
}

}  // namespace Qel::API
