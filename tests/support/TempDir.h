// A fresh, uniquely named folder for one test, removed with it. CTest runs every case in a
// process of its own and in parallel, repeated runs included, so no test writes to a
// fixed path: every scratch file, server folder and screenshot goes under one of these.
#pragma once

#include <filesystem>
#include <string>

namespace qeltest {

class TempDir {
public:
    // The folder's name starts with the running test's name, for finding leftovers.
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace qeltest
