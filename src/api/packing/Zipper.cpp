/*
 * Builds and opens the counted BZip2 form. The zip methods all end in Pack, which puts the byte
 * count before the stream; the unzip methods all end in the ByteView overload of
 * UnzipStringToMemory, which checks that count before decompressing and again afterwards. Base64
 * is a layer around this, and text results pass through AsAscii last.
 */
#include "api/packing/Zipper.h"

#include <cstdint>

#include "platform/Base64.h"
#include "platform/Bzip2.h"

namespace Qel {
namespace {

platform::Result<platform::Bytes> Pack(platform::ByteView bytes) {
    // The reader takes the count as a signed 32-bit value, so a larger size could not be read
    // back.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return platform::Fail("payload too large");
    auto stream = platform::Bzip2::Compress(bytes);
    if (!stream) return platform::Fail("compression failed: " + stream.error());
    const auto n = static_cast<uint32_t>(bytes.size());
    platform::Bytes out;
    out.reserve(4 + stream->size());
    // Shifting fixes the byte order whatever the host's own: 600 is 0x258 and is written as 58 02
    // 00 00.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(n >> (8 * k)));
    out.insert(out.end(), stream->begin(), stream->end());
    return out;
}

std::string AsAscii(platform::Bytes&& bytes) {
    std::string s(bytes.size(), '\0');
    for (size_t i = 0; i < bytes.size(); ++i) s[i] = bytes[i] < 0x80 ? char(bytes[i]) : '?';
    return s;
}

}  // namespace

platform::Result<platform::Bytes> Zipper::ZipStringToMemory(std::string_view text) {
    std::string ascii(text);
    for (char& c : ascii) {
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return Pack(platform::AsBytes(ascii));
}

platform::Result<platform::Bytes> Zipper::ZipStringToMemory(platform::ByteView bytes) {
    return Pack(bytes);
}

platform::Result<std::string> Zipper::ZipString(std::string_view text) {
    auto packed = ZipStringToMemory(text);
    if (!packed) return platform::Fail(packed.error());
    return platform::Base64::Encode(*packed);
}

platform::Result<std::string> Zipper::ZipString(platform::ByteView bytes) {
    auto packed = ZipStringToMemory(bytes);
    if (!packed) return platform::Fail(packed.error());
    return platform::Base64::Encode(*packed);
}

platform::Result<platform::Bytes> Zipper::UnzipStringToMemory(platform::ByteView packed) {
    if (packed.size() < 4) return platform::Fail("packed payload shorter than its count");
    // Each byte is widened to unsigned first; promoted to int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    const uint32_t raw = uint32_t(packed[0]) | uint32_t(packed[1]) << 8 |
                         uint32_t(packed[2]) << 16 | uint32_t(packed[3]) << 24;
    const auto n = static_cast<int32_t>(raw);
    // Tested before the cast to size_t, which would turn -1 into a huge value and report it as too
    // large.
    if (n < 0) return platform::Fail("negative count in packed payload");
    if (static_cast<size_t>(n) > kMaxUnzippedBytes) {
        return platform::Fail("count in packed payload too large");
    }
    // Four zero bytes alone mean an empty payload without a stream; a zero count with bytes after
    // it still goes through Decompress.
    if (n == 0 && packed.size() == 4) return platform::Bytes{};
    auto bytes = platform::Bzip2::Decompress(packed.subspan(4), static_cast<size_t>(n));
    if (!bytes) return platform::Fail("damaged compressed payload: " + bytes.error());
    if (bytes->size() != static_cast<size_t>(n)) {
        return platform::Fail("compressed payload holds fewer bytes than its count");
    }
    return bytes;
}

platform::Result<platform::Bytes> Zipper::UnzipStringToMemory(std::string_view base64) {
    auto packed = platform::Base64::Decode(base64);
    if (!packed) return platform::Fail("payload is not Base64: " + packed.error());
    return UnzipStringToMemory(platform::ByteView(*packed));
}

platform::Result<std::string> Zipper::UnzipString(platform::ByteView packed) {
    auto bytes = UnzipStringToMemory(packed);
    if (!bytes) return platform::Fail(bytes.error());
    return AsAscii(std::move(bytes).value());
}

platform::Result<std::string> Zipper::UnzipString(std::string_view base64) {
    auto bytes = UnzipStringToMemory(base64);
    if (!bytes) return platform::Fail(bytes.error());
    return AsAscii(std::move(bytes).value());
}

}  // namespace Qel
