// A throw-away content folder for tests that need layout or resource files of their own:
// files written here are found by eng::Resources (and layouts) while it lives.
#pragma once

#include <filesystem>
#include <string_view>

#include "support/TempDir.h"

namespace qeltest {

class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes a file under the folder ("layouts/Prefab/X.json") and drops cached layouts.
    void Write(std::string_view relativePath, std::string_view text);
    const std::filesystem::path& Root() const { return root_; }

private:
    TempDir dir_;
    std::filesystem::path root_;
    std::filesystem::path previousContent_;
};

}  // namespace qeltest
