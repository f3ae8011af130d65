/*
 * Turns the parser's success flag and out parameter into an optional, so a parsed 0 stays distinct
 * from failure.
 */
#include "api/records/RecordNumbers.h"

#include "api/packing/IntegerText.h"

namespace Qel::API {

std::optional<int64_t> ParseStrictLong(std::string_view text) {
    int64_t v = 0;
    if (!IntegerText::ParseSigned(text, v)) return std::nullopt;
    return v;
}

}  // namespace Qel::API
