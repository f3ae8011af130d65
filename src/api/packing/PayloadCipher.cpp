/*
 * Encrypts and decrypts payloads with AES-256 in CBC mode, whatever the method names suggest, with
 * Base64 around the cipher bytes where the text form is wanted. Every path ends in the ByteView
 * form of EncryptRC564 or in DecryptRC564ToMemory, so a change of cipher belongs in those two. A
 * failure comes back as the Result's error and must be checked before the value is used.
 */
#include "api/packing/PayloadCipher.h"

#include "platform/Aes256Cbc.h"
#include "platform/Base64.h"

namespace Qel {

using platform::Bytes;
using platform::ByteView;
using platform::Result;

Result<Bytes> PayloadCipher::EncryptRC564(const CipherKey& k, std::string_view text) {
    return EncryptRC564(k, platform::AsBytes(text));
}

Result<Bytes> PayloadCipher::EncryptRC564(const CipherKey& k, ByteView data) {
    return platform::Aes256Cbc::Encrypt(data, platform::AsBytes(k.key), platform::AsBytes(k.iv));
}

Result<std::string> PayloadCipher::DecryptRC564(const CipherKey& k, ByteView data) {
    auto plain = DecryptRC564ToMemory(k, data);
    if (!plain) return platform::Fail(plain.error());
    return platform::ToText(*plain);
}

Result<Bytes> PayloadCipher::DecryptRC564ToMemory(const CipherKey& k, ByteView data) {
    return platform::Aes256Cbc::Decrypt(data, platform::AsBytes(k.key), platform::AsBytes(k.iv));
}

// The counterpart of DecodeDecrypt: encrypt first, then encode.
Result<std::string> PayloadCipher::EncryptEncode(const CipherKey& k, std::string_view text) {
    auto cipher = EncryptRC564(k, text);
    if (!cipher) return platform::Fail(cipher.error());
    return platform::Base64::Encode(*cipher);
}

// Returns the raw cipher bytes; no Base64 is applied despite the name.
Result<Bytes> PayloadCipher::EncryptEncodeToMemory(const CipherKey& k, std::string_view text) {
    return EncryptRC564(k, text);
}

Result<std::string> PayloadCipher::EncryptEncodeFromMemory(const CipherKey& k, ByteView data) {
    auto cipher = EncryptRC564(k, data);
    if (!cipher) return platform::Fail(cipher.error());
    return platform::Base64::Encode(*cipher);
}

Result<std::string> PayloadCipher::DecodeDecrypt(const CipherKey& k, std::string_view base64) {
    auto plain = DecodeDecryptToMemory(k, base64);
    if (!plain) return platform::Fail(plain.error());
    return platform::ToText(*plain);
}

Result<Bytes> PayloadCipher::DecodeDecryptToMemory(const CipherKey& k, std::string_view base64) {
    auto data = platform::Base64::Decode(base64);
    // The prefix tells a bad encoding apart from a failed decryption, whose error passes through
    // unchanged.
    if (!data) return platform::Fail("not Base64: " + data.error());
    return DecryptRC564ToMemory(k, *data);
}

// Takes raw cipher bytes, not Base64, so it undoes EncryptEncodeToMemory.
Result<std::string> PayloadCipher::DecodeDecryptFromMemory(const CipherKey& k, ByteView data) {
    return DecryptRC564(k, data);
}

}  // namespace Qel
