#include "support/TempContent.h"

#include <fstream>
#include <random>
#include <string>

#include "engine/Layout.h"
#include "engine/Resources.h"

namespace qeltest {

TempContent::TempContent() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("qel-content-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    previousContent_ = eng::Resources::ContentRoot();
    eng::Resources::SetContentRoot(root_);
    eng::Layouts::ClearCache();
}

TempContent::~TempContent() {
    eng::Resources::SetContentRoot(previousContent_);
    eng::Layouts::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempContent::Write(std::string_view relativePath, std::string_view text) {
    auto path = root_ / std::filesystem::path(relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    eng::Layouts::ClearCache();
}

}  // namespace qeltest
