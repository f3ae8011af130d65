// Base64 with the standard alphabet and '=' padding (RFC 4648 section 4), no line breaks.
// Decoding is strict: a length that is not a multiple of four, a character outside the
// alphabet or padding in the wrong place is an error, never silently skipped.
#pragma once

#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

class Base64 {
public:
    static std::string Encode(ByteView bytes);
    static Result<Bytes> Decode(std::string_view text);
};

}  // namespace platform
