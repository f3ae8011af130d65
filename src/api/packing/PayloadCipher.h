// The request cipher: AES-256-CBC with PKCS#7 from the configured key and IV, each message
// enciphered from the IV on its own, and Base64 text forms. The same helpers keep the
// player's identity at rest. This is the protocol's obfuscation, not a secret: the key
// ships with the client, so confidentiality rests on TLS.
#pragma once

#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace Qel {

// Key (32 ASCII characters) and IV (16), used as their bytes. Settings of the server list.
struct CipherKey {
    std::string key;
    std::string iv;
};

class PayloadCipher {
public:
    static platform::Result<platform::Bytes> EncryptRC564(const CipherKey& k,
                                                          std::string_view text);
    static platform::Result<platform::Bytes> EncryptRC564(const CipherKey& k,
                                                          platform::ByteView data);
    // The deciphered bytes as UTF-8 text (not validated: the text is the server's).
    static platform::Result<std::string> DecryptRC564(const CipherKey& k, platform::ByteView data);
    static platform::Result<platform::Bytes> DecryptRC564ToMemory(const CipherKey& k,
                                                                  platform::ByteView data);

    // Base64 of EncryptRC564.
    static platform::Result<std::string> EncryptEncode(const CipherKey& k, std::string_view text);
    static platform::Result<platform::Bytes> EncryptEncodeToMemory(const CipherKey& k,
                                                                   std::string_view text);
    static platform::Result<std::string> EncryptEncodeFromMemory(const CipherKey& k,
                                                                 platform::ByteView data);
    // Errors: not Base64, wrong key or IV, damaged cipher text (bad padding).
    static platform::Result<std::string> DecodeDecrypt(const CipherKey& k, std::string_view base64);
    static platform::Result<platform::Bytes> DecodeDecryptToMemory(const CipherKey& k,
                                                                   std::string_view base64);
    static platform::Result<std::string> DecodeDecryptFromMemory(const CipherKey& k,
                                                                 platform::ByteView data);
};

}  // namespace Qel
