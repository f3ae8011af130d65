// AES-256 in CBC mode with PKCS#7 padding over OpenSSL EVP: the request cipher and the
// cipher of identity values at rest. Key and IV come from the server list, never from code.
// Decryption under a wrong key or of damaged data fails (bad padding), it never returns
// garbage as success; note CBC has no integrity check, so a damaged block before the last
// one can still decrypt to wrong bytes - integrity is the transport's (TLS) job.
#pragma once

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

class Aes256Cbc {
public:
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kIvSize = 16;
    static constexpr size_t kBlockSize = 16;

    // Errors: key not 32 bytes, IV not 16 bytes.
    static Result<Bytes> Encrypt(ByteView plain, ByteView key, ByteView iv);
    // Errors: key/IV sizes, ciphertext length not a positive multiple of 16, bad padding.
    static Result<Bytes> Decrypt(ByteView cipher, ByteView key, ByteView iv);
};

}  // namespace platform
