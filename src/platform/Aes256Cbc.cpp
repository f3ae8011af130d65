/*
 * Encrypts or decrypts a whole buffer in one call through Run, whose flag picks the direction.
 * Sizes are checked before OpenSSL is touched, and failures come back as error results.
 */
#include "platform/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Result<Bytes> Run(ByteView in, ByteView key, ByteView iv, bool encrypt) {
    // OpenSSL gets key and IV as bare pointers without lengths, so a short one would be read past
    // its end.
    if (key.size() != Aes256Cbc::kKeySize)
        return Fail("aes: key must be 32 bytes, got " + std::to_string(key.size()));
    if (iv.size() != Aes256Cbc::kIvSize)
        return Fail("aes: iv must be 16 bytes, got " + std::to_string(iv.size()));
    // EVP lengths are int; the margin keeps input plus padding within that range.
    if (in.size() > static_cast<size_t>(INT_MAX - 32)) return Fail("aes: input too large");
    if (!encrypt && (in.empty() || in.size() % Aes256Cbc::kBlockSize != 0))
        return Fail("aes: ciphertext length " + std::to_string(in.size()) +
                    " is not a positive multiple of 16");
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return Fail("aes: out of memory");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1)
        return Fail("aes: init failed");
    // Padding adds 1 to 16 bytes, so one extra block is enough.
    Bytes out(in.size() + Aes256Cbc::kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) !=
        1)
        return Fail("aes: update failed");
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        return Fail(encrypt ? "aes: final block failed"
                            : "aes: bad padding (wrong key or damaged data)");
    // For 20 plain bytes, update writes 16 and final 16, so the 36-byte buffer shrinks to 32.
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

Result<Bytes> Aes256Cbc::Encrypt(ByteView plain, ByteView key, ByteView iv) {
    return Run(plain, key, iv, true);
}
Result<Bytes> Aes256Cbc::Decrypt(ByteView cipher, ByteView key, ByteView iv) {
    return Run(cipher, key, iv, false);
}

}  // namespace platform
