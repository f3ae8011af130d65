/*
 * Packs and unpacks bzip2 data in memory. The decoder does the unpacking: its constructor prepares
 * libbz2 and records a failure in error_ for the first Step to report, and Step then grows the
 * output until its budget, the end of the stream or an error. Decompress is the same decoder run
 * in one go.
 */
#include "platform/Bzip2.h"

#include <bzlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform {

Result<Bytes> Bzip2::Compress(ByteView plain) {
    // Half the range leaves room for the extra capacity below, so the sum still fits an unsigned
    // int.
    if (plain.size() > UINT_MAX / 2) return Fail("bzip2: input too large");
    // The documented worst case: 1% larger plus 600 bytes.
    unsigned int capacity = static_cast<unsigned int>(plain.size() + plain.size() / 100 + 601);
    Bytes out(capacity);
    const int rc =
        BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &capacity,
                                 const_cast<char*>(reinterpret_cast<const char*>(plain.data())),
                                 static_cast<unsigned int>(plain.size()), 9, 0, 0);
    if (rc != BZ_OK) return Fail("bzip2: compress failed (" + std::to_string(rc) + ")");
    // The call has replaced capacity with the number of bytes written.
    out.resize(capacity);
    return out;
}

struct Bzip2Decoder::Stream {
    bz_stream s{};
    bool open = false;
    ~Stream() {
        // Ends the stream only after a successful init, which sets open.
        if (open) BZ2_bzDecompressEnd(&s);
    }
};

// Capping the bound at half of SIZE_MAX keeps the later maxOutput_ + 1 from wrapping to zero.
Bzip2Decoder::Bzip2Decoder(Bytes compressed, size_t maxOutput)
    : input_(std::move(compressed)),
      maxOutput_(std::min(maxOutput, SIZE_MAX / 2)),
      stream_(std::make_unique<Stream>()) {
    if (input_.empty()) {
        error_ = "bzip2: empty stream";
    } else if (input_.size() > UINT_MAX) {
        error_ = "bzip2: input too large";
    } else if (BZ2_bzDecompressInit(&stream_->s, 0, 0) != BZ_OK) {
        error_ = "bzip2: init failed";
    } else {
        stream_->open = true;
        stream_->s.next_in = reinterpret_cast<char*>(input_.data());
        stream_->s.avail_in = static_cast<unsigned int>(input_.size());
        // JSON packs about tenfold; start near that to avoid most regrowth.
        output_.reserve(std::min(maxOutput_ + 1, std::max<size_t>(input_.size() * 8, 4096)));
    }
}

Bzip2Decoder::~Bzip2Decoder() = default;

Result<bool> Bzip2Decoder::Step(size_t outputBudget) {
    if (!error_.empty()) return Fail(error_);
    if (done_) return true;
    bz_stream& s = stream_->s;
    // A budget of 0 counts as 1, so each call can make progress.
    const size_t stop = output_.size() + std::max<size_t>(outputBudget, 1);
    while (output_.size() < stop) {
        const size_t have = output_.size();
        // With a bound of 10 the output may grow to 11 bytes: ending at 10 is fine, while an
        // eleventh byte fails here or at the end of the stream.
        if (have > maxOutput_) {
            error_ = "bzip2: output exceeds the bound of " + std::to_string(maxOutput_) + " bytes";
            return Fail(error_);
        }
        // Room up to the bound plus one byte, which tells "exactly at the bound" from "beyond".
        size_t grow = std::min({std::max(output_.capacity() - have, size_t{4096}), stop - have,
                                maxOutput_ + 1 - have});
        grow = std::min<size_t>(grow, UINT_MAX);
        output_.resize(have + grow);
        s.next_out = reinterpret_cast<char*>(output_.data() + have);
        s.avail_out = static_cast<unsigned int>(grow);
        const int rc = BZ2_bzDecompress(&s);
        // Cuts off the part libbz2 did not fill, so output_ holds real data alone and its size is
        // the next write position.
        output_.resize(have + grow - s.avail_out);
        if (rc == BZ_STREAM_END) {
            if (output_.size() > maxOutput_) {
                error_ =
                    "bzip2: output exceeds the bound of " + std::to_string(maxOutput_) + " bytes";
            } else if (s.avail_in != 0) {
                error_ = "bzip2: trailing bytes after the stream";
            }
            if (!error_.empty()) return Fail(error_);
            done_ = true;
            return true;
        }
        if (rc != BZ_OK) {
            error_ = rc == BZ_DATA_ERROR_MAGIC
                         ? "bzip2: not a bzip2 stream"
                         : "bzip2: damaged stream (" + std::to_string(rc) + ")";
            return Fail(error_);
        }
        // Input is used up although there was room to write, so the end marker is missing. With a
        // full output buffer more data may still be pending, and the loop goes on.
        if (s.avail_in == 0 && s.avail_out != 0) {
            error_ = "bzip2: truncated stream";
            return Fail(error_);
        }
    }
    return false;
}

Result<Bytes> Bzip2::Decompress(ByteView compressed, size_t maxOutput) {
    Bzip2Decoder decoder(Bytes(compressed.begin(), compressed.end()), maxOutput);
    // The budget is so large that this one call runs to the end of the stream or to an error.
    auto r = decoder.Step(SIZE_MAX / 2);
    if (!r) return Error{r.error()};
    return decoder.Take();
}

}  // namespace platform
