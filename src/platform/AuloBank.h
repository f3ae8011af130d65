// The sound-bank file of our sound engine: one encoded sound behind a 16-byte header.
// The engine receives a bank as a bare pointer, so the header carries the bank's size.
//
//   offset 0   4 bytes  magic "AULB"
//   offset 4   u16      version, 1
//   offset 6   u16      flags: bit 0 = the sound loops until stopped
//   offset 8   u32      payload size in bytes
//   offset 12  u32      reserved, 0
//   offset 16  payload  a WAV (RIFF) or Ogg Vorbis file
//
// All numbers little-endian. tools/contentgen/gen_sounds.py writes the same layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct AuloBank {
    static constexpr size_t kHeaderSize = 16;
    static constexpr uint16_t kVersion = 1;
    static constexpr uint16_t kFlagLoop = 1;

    std::span<const uint8_t> payload;
    bool loop = false;

    // The whole bank's size as its header declares it; nullopt when the bytes do not start
    // with a bank header. Reads only the first kHeaderSize bytes.
    static std::optional<size_t> DeclaredSize(std::span<const uint8_t> header);
    // The bank within exactly these bytes (trailing bytes are allowed); nullopt when the
    // header is wrong or declares more than there is.
    static std::optional<AuloBank> Parse(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Make(std::span<const uint8_t> payload, bool loop);
};

}  // namespace platform
