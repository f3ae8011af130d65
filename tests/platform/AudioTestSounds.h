// Tiny sound files built in memory for the audio and sound-engine tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/AuloBank.h"

namespace audiotest {

inline void PutLe(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<uint8_t>(v >> (8 * i)) : 0);
}

inline void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A mono 16-bit PCM WAV of lengthMs at the given rate, a quiet tone.
inline std::vector<uint8_t> Wav(int lengthMs, int rate = 22050) {
    uint32_t frames = static_cast<uint32_t>(int64_t(rate) * lengthMs / 1000);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutLe(out, 36 + frames * 2, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        auto s = static_cast<int16_t>(2000 * std::sin(i * 0.1));
        PutLe(out, static_cast<uint16_t>(s), 2);
    }
    return out;
}

// The page structure of an Ogg Vorbis file (identification header and a last page with a
// granule position), enough for the silent device to read the length.
inline std::vector<uint8_t> OggHeaderOnly(uint64_t granule, uint32_t rate) {
    std::vector<uint8_t> out;
    auto page = [&](uint64_t pos, const std::vector<uint8_t>& packet) {
        PutTag(out, "OggS");
        out.push_back(0);  // version
        out.push_back(0);  // header type
        PutLe(out, pos, 8);
        PutLe(out, 1, 4);  // serial
        PutLe(out, 0, 4);  // sequence
        PutLe(out, 0, 4);  // crc (not checked by a length reader)
        out.push_back(1);
        out.push_back(static_cast<uint8_t>(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    std::vector<uint8_t> ident = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    PutLe(ident, 0, 4);     // version
    ident.push_back(1);     // channels
    PutLe(ident, rate, 4);  // rate
    PutLe(ident, 0, 12);    // bitrates
    ident.push_back(0xB8);
    ident.push_back(1);
    page(0, ident);
    page(granule, {5, 'x'});
    return out;
}

inline std::vector<uint8_t> Bank(int lengthMs, bool loop = false) {
    auto wav = Wav(lengthMs);
    return platform::AuloBank::Make(wav, loop);
}

}  // namespace audiotest
