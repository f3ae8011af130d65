/*
 * Checks, slices and builds the engine's sound banks. DeclaredSize validates the header and
 * derives the total size, Parse relies on it to cut out the payload, and Make lays out the same
 * header.
 */
#include "platform/AuloBank.h"

#include <cstring>

namespace platform {
namespace {

uint32_t BankLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::optional<size_t> AuloBank::DeclaredSize(std::span<const uint8_t> header) {
    if (header.size() < kHeaderSize || std::memcmp(header.data(), "AULB", 4) != 0) {
        return std::nullopt;
    }
    uint16_t version = uint16_t(header[4] | header[5] << 8);
    if (version != kVersion) return std::nullopt;
    // The total includes the header: a payload size of 100 gives 116.
    return kHeaderSize + size_t{BankLe32(header.data() + 8)};
}

std::optional<AuloBank> AuloBank::Parse(std::span<const uint8_t> bytes) {
    auto size = DeclaredSize(bytes);
    // A header that declares no payload gives exactly 16 and is refused too.
    if (!size || *size > bytes.size() || *size == kHeaderSize) return std::nullopt;
    AuloBank bank;
    // This is a view, so the caller's bytes must outlive the bank.
    bank.payload = bytes.subspan(kHeaderSize, *size - kHeaderSize);
    bank.loop = (bytes[6] & kFlagLoop) != 0;
    return bank;
}

std::vector<uint8_t> AuloBank::Make(std::span<const uint8_t> payload, bool loop) {
    // Zero-filled, so the bytes not written below stay 0.
    std::vector<uint8_t> out(kHeaderSize + payload.size());
    std::memcpy(out.data(), "AULB", 4);
    out[4] = static_cast<uint8_t>(kVersion);
    out[6] = loop ? kFlagLoop : 0;
    PutLe32(out.data() + 8, static_cast<uint32_t>(payload.size()));
    if (!payload.empty()) std::memcpy(out.data() + kHeaderSize, payload.data(), payload.size());
    return out;
}

}  // namespace platform
