// One-way digests over OpenSSL EVP: MD5 (analytics checksums, nothing secret) and SHA-256
// (bundle integrity). Results are raw bytes; ToHex gives the usual lower-case form.
#pragma once

#include <memory>
#include <string>

#include "platform/Bytes.h"

namespace platform {

class Md5 {
public:
    static Bytes Of(ByteView data);
    static std::string HexOf(ByteView data);
};

class Sha256 {
public:
    static Bytes Of(ByteView data);
    static std::string HexOf(ByteView data);

    // A hash fed piece by piece, for data read in chunks.
    class Stream {
    public:
        Stream();
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;
        void Update(ByteView data);
        // The lower-case hex of all data fed so far; the stream is finished after this.
        std::string HexFinal();

    private:
        struct Ctx;
        std::unique_ptr<Ctx> ctx_;
    };
};

}  // namespace platform
