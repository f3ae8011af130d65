// File helpers of the platform tests, over the shared unique test folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Bytes.h"
#include "support/TempDir.h"

namespace platform::test {

// The shared unique folder of every test (support/TempDir.h).
using TempDir = qeltest::TempDir;

inline void WriteFile(const std::filesystem::path& file, ByteView data) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}

inline Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace platform::test
