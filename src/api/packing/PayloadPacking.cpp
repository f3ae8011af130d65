/*
 * Turns request JSON into the text and flag of two form fields, and answer text back into JSON.
 * Both directions share one layering, with compression innermost, then the cipher, then Base64
 * outermost, so Unpack has to peel the layers in the reverse order of Pack. A failed step ends the
 * call with its error.
 */
#include "api/packing/PayloadPacking.h"

#include "api/packing/Zipper.h"
#include "platform/Base64.h"

namespace Qel {

platform::Result<PackedPayload> PayloadPacking::Pack(std::string_view json, bool cipher,
                                                     bool forceCompress, const CipherKey& key) {
    PackedPayload out;
    // size() counts bytes, and the bound is exclusive: 512 bytes stay uncompressed, 513 are
    // compressed.
    out.comp = forceCompress || json.size() > kCompressAbove;
    if (out.comp) {
        auto zipped = Zipper::ZipStringToMemory(json);
        if (!zipped) return platform::Fail(zipped.error());
        if (cipher) {
            auto text = PayloadCipher::EncryptEncodeFromMemory(key, *zipped);
            if (!text) return platform::Fail(text.error());
            out.data = std::move(text).value();
        } else {
            out.data = platform::Base64::Encode(*zipped);
        }
    } else if (cipher) {
        auto text = PayloadCipher::EncryptEncode(key, json);
        if (!text) return platform::Fail(text.error());
        out.data = std::move(text).value();
    } else {
        out.data = platform::Base64::Encode(platform::AsBytes(json));
    }
    return out;
}

platform::Result<std::string> PayloadPacking::Unpack(std::string_view data, int cipher, int comp,
                                                     const CipherKey& key) {
    if (cipher == 1) {
        if (comp != 0) {
            auto packed = PayloadCipher::DecodeDecryptToMemory(key, data);
            if (!packed) return platform::Fail(packed.error());
            // Base64 came off together with the cipher, so this must be the ByteView overload; the
            // string_view one would decode a second time.
            return Zipper::UnzipString(platform::ByteView(*packed));
        }
        return PayloadCipher::DecodeDecrypt(key, data);
    }
    // This overload removes the Base64 itself. Without the cipher a comp of 2 falls through and is
    // read as uncompressed.
    if (comp == 1) return Zipper::UnzipString(data);
    auto bytes = platform::Base64::Decode(data);
    if (!bytes) return platform::Fail("payload is not Base64: " + bytes.error());
    return platform::ToText(*bytes);
}

}  // namespace Qel
