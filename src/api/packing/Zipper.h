// The compressed payload form: a 4-byte little-endian signed count, then a BZip2 stream
// (block size 9) of that many bytes. Texts go in as ASCII (the JSON writer emits nothing
// else; a stray byte above 127 becomes '?', keeping count and byte count equal).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace Qel {

class Zipper {
public:
    // A count above this is refused before anything is allocated: a hostile prefix must
    // not decide how much memory the client takes.
    static constexpr size_t kMaxUnzippedBytes = 32u * 1024u * 1024u;

    static platform::Result<platform::Bytes> ZipStringToMemory(std::string_view text);
    static platform::Result<platform::Bytes> ZipStringToMemory(platform::ByteView bytes);
    // Base64 of ZipStringToMemory.
    static platform::Result<std::string> ZipString(std::string_view text);
    static platform::Result<std::string> ZipString(platform::ByteView bytes);

    // Errors: shorter than the prefix, a negative or too large count, a damaged stream, a
    // stream that does not hold exactly the counted bytes.
    static platform::Result<platform::Bytes> UnzipStringToMemory(platform::ByteView packed);
    static platform::Result<platform::Bytes> UnzipStringToMemory(std::string_view base64);
    // The same, decoded as ASCII (bytes above 127 read as '?').
    static platform::Result<std::string> UnzipString(platform::ByteView packed);
    static platform::Result<std::string> UnzipString(std::string_view base64);
};

}  // namespace Qel
