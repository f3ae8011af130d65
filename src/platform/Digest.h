// One-way digests over OpenSSL EVP: MD5 (analytics checksums, nothing secret) and SHA-256
// (bundle integrity). Results are raw bytes; ToHex gives the usual lower-case form.
#pragma once

#include <string>

#include "platform/Bytes.h"

namespace platform {

class Md5 {
public:
    static Bytes Of(ByteView data);
    static std::string HexOf(ByteView data);
};

class Sha256 {
public:
    static Bytes Of(ByteView data);
    static std::string HexOf(ByteView data);
};

}  // namespace platform
