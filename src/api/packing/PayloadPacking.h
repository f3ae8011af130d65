// Packing of request payloads and unpacking of response payloads, as the transport and the
// envelope parse call them: compression above 512 characters, the cipher, Base64.
#pragma once

#include <string>
#include <string_view>

#include "api/packing/PayloadCipher.h"
#include "platform/Result.h"

namespace Qel {

struct PackedPayload {
    std::string data;   // the form field "data"
    bool comp = false;  // the form field "comp": "1" when compressed
};

class PayloadPacking {
public:
    // A payload of up to this many characters travels uncompressed.
    static constexpr size_t kCompressAbove = 512;

    static platform::Result<PackedPayload> Pack(std::string_view json, bool cipher,
                                                bool forceCompress, const CipherKey& key);
    // By the envelope's integer keys: with the cipher any comp other than 0 means
    // compressed; without it only comp 1 does.
    static platform::Result<std::string> Unpack(std::string_view data, int cipher, int comp,
                                                const CipherKey& key);
};

}  // namespace Qel
