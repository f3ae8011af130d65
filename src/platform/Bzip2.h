// BZip2 streams over libbz2. Compression always uses block size 9 (what the server and the
// reference tool expect). Decompression takes an output bound, so a small stream that
// inflates to gigabytes (a "bomb") fails cleanly instead of exhausting memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

class Bzip2 {
public:
    static constexpr size_t kDefaultMaxOutput = 64u * 1024u * 1024u;

    static Result<Bytes> Compress(ByteView plain);
    // Errors: empty input, a damaged or truncated stream, trailing garbage, output larger
    // than maxOutput.
    static Result<Bytes> Decompress(ByteView compressed, size_t maxOutput = kDefaultMaxOutput);
};

// Decompresses one stream a slice at a time, so a large answer (1.5 MB takes tens of
// milliseconds) can be spread over frames instead of holding one past its budget.
//   Bzip2Decoder d(std::move(bytes));
//   each frame: auto r = d.Step(256 * 1024); if (!r) fail(r.error()); else if (*r) use(d.Take());
class Bzip2Decoder {
public:
    explicit Bzip2Decoder(Bytes compressed, size_t maxOutput = Bzip2::kDefaultMaxOutput);
    ~Bzip2Decoder();
    Bzip2Decoder(const Bzip2Decoder&) = delete;
    Bzip2Decoder& operator=(const Bzip2Decoder&) = delete;

    // Produces up to about outputBudget more bytes. True once the stream is complete; the
    // same errors as Bzip2::Decompress, after which every later Step repeats the error.
    Result<bool> Step(size_t outputBudget);
    size_t OutputSize() const { return output_.size(); }
    // The whole output, once Step said true.
    Bytes Take() { return std::move(output_); }

private:
    struct Stream;
    Bytes input_;
    Bytes output_;
    size_t maxOutput_;
    std::unique_ptr<Stream> stream_;
    std::string error_;
    bool done_ = false;
};

}  // namespace platform
