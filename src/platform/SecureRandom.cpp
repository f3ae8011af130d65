/*
 * Draws bytes from OpenSSL's generator and shapes sixteen of them into a GUID, handing any failure
 * back as an error.
 */
#include "platform/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

#include "platform/Digest.h"

namespace platform {

Result<Bytes> SecureRandom::Generate(size_t count) {
    // RAND_bytes takes its length as an int, so a larger count would not survive the cast below.
    if (count > static_cast<size_t>(INT_MAX)) return Fail("random: request too large");
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        return Fail("random: the system generator failed");
    return out;
}

Result<std::string> SecureRandom::NewGuid() {
    auto bytes = Generate(16);
    if (!bytes) return Error{bytes.error()};
    Bytes& b = *bytes;
    // Puts 4 in the high half of byte 6 and the bits 10 at the top of byte 8: 0xAB becomes 0x4B
    // here, and 0xFF becomes 0xBF there.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    const std::string hex = ToHex(b);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

}  // namespace platform
