// Response payload unpacking: Base64, AES-256-CBC, the length prefix and BZip2, as an
// answer's "data" field meets them. The first byte picks the cipher and comp flags.
#include <cstdint>
#include <string_view>

#include "api/packing/PayloadPacking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // A key of its own: the seeds in fuzz/corpus/payload are packed with it.
    static const Qel::CipherKey key{"fuzz-only-key-0123456789abcdefgh", "fuzz-only-iv-123"};
    const int cipher = data[0] & 1;
    const int comp = (data[0] >> 1) & 3;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)Qel::PayloadPacking::Unpack(text, cipher, comp, key);
    return 0;
}
