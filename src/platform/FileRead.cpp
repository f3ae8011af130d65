/*
 * Reads a regular file into memory in chunks and reports failures as error texts. The size is
 * checked against the limit before memory is taken, and the buffer is returned only if exactly
 * that many bytes were read.
 */
#include "platform/FileRead.h"

#include <cstdio>
#include <memory>
#include <new>
#include <system_error>

namespace platform {

Result<Bytes> ReadFileBytes(const std::filesystem::path& file, uint64_t maxBytes,
                            const std::function<void(ByteView)>& onChunk) {
    std::error_code ec;
    // With an error_code this gives false instead of throwing, so a missing file ends here too.
    if (!std::filesystem::is_regular_file(file, ec))
        return Fail("cannot read " + file.string() + ": not a regular file");
    const uint64_t size = std::filesystem::file_size(file, ec);
    if (ec) return Fail("cannot read " + file.string() + ": " + ec.message());
    if (size > maxBytes)
        return Fail("cannot read " + file.string() + ": " + std::to_string(size) +
                    " bytes, more than " + std::to_string(maxBytes));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                       &std::fclose);
    if (!in) return Fail("cannot open " + file.string());
    Bytes data;
    try {
        data.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return Fail("cannot read " + file.string() + ": out of memory");
    }
    constexpr size_t kChunk = 1 << 20;
    size_t done = 0;
    while (done < data.size()) {
        // For a file of 2.5 MiB the reads ask for 1 MiB, 1 MiB and 0.5 MiB.
        const size_t want = std::min(kChunk, data.size() - done);
        const size_t got = std::fread(data.data() + done, 1, want, in.get());
        if (got == 0) break;
        // The callback sees bytes before the final check, so a hash built there counts only if the
        // whole call succeeds.
        if (onChunk) onChunk(ByteView(data.data() + done, got));
        done += got;
    }
    // A file that changed size while read is as unusable as one that failed.
    if (done != data.size() || std::ferror(in.get()) || std::fgetc(in.get()) != EOF)
        return Fail("cannot read " + file.string() + ": read failed or the size changed");
    return data;
}

}  // namespace platform
