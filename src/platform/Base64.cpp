/*
 * Turns bytes into Base64 text and back, matching three bytes with four characters of six bits.
 * Both directions share one alphabet, which the decoder reads through a reverse table built at
 * compile time.
 */
#include "platform/Base64.h"

#include <array>

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Values outside the alphabet hold -1, which Decode takes as an invalid character. The second loop
// stops at 64, so the closing NUL of kAlphabet stays invalid too.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, and empty input
    // gives none.
    out.resize((bytes.size() + 2) / 3 * 4);
    size_t o = 0;
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n =
            (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out[o++] = kAlphabet[(n >> 18) & 63];
        out[o++] = kAlphabet[(n >> 12) & 63];
        out[o++] = kAlphabet[(n >> 6) & 63];
        out[o++] = kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A single leftover byte 0x4D gives n = 0x4D0000, whose top two sextets are 19 and 16, so
        // the text is "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out[o++] = kAlphabet[(n >> 18) & 63];
        out[o++] = kAlphabet[(n >> 12) & 63];
        out[o++] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out[o++] = '=';
    }
    return out;
}

Result<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return Fail("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // '=' counts as padding in the last group alone; earlier it meets -1 in the table and
        // fails as an invalid character.
        int pad = 0;
        if (last) {
            if (text[i + 3] == '=') ++pad;
            if (text[i + 2] == '=') {
                if (pad == 0) return Fail("base64: padding in the wrong place");
                ++pad;
            }
        }
        // "TQ==" gives n = 0x4D0000 and one byte, 0x4D. "TR==" gives 0x4D1000, and the leftover
        // bits get it refused below.
        uint32_t n = 0;
        for (int k = 0; k < 4 - pad; ++k) {
            const int8_t d = kDecode[static_cast<uint8_t>(text[i + k])];
            if (d < 0) return Fail("base64: invalid character at offset " + std::to_string(i + k));
            n |= uint32_t(d) << (18 - 6 * k);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
        // Canonical form only: the bits dropped by padding must be zero.
        if ((pad == 1 && (n & 0xFF) != 0) || (pad == 2 && (n & 0xFFFF) != 0))
            return Fail("base64: non-zero bits under the padding");
    }
    return out;
}

}  // namespace platform
