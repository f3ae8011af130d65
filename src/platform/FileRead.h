// Reading a file whole without exceptions: the standard streams throw from a failed read
// (a folder, an I/O error) through stream iterators, which would leave a loader routine
// half done. Here every failure is an error text, and a caller that knows the size a file
// must have is spared reading one that does not.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

// The bytes of a regular file of at most maxBytes, read in chunks; each chunk goes to
// onChunk as it arrives (a hash taken while reading). Errors: missing, not a regular file,
// too large, a read that fails or ends early, no memory.
Result<Bytes> ReadFileBytes(const std::filesystem::path& file, uint64_t maxBytes,
                            const std::function<void(ByteView)>& onChunk = {});

}  // namespace platform
