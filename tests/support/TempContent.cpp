/*
 * Swaps the content root for a temporary folder and puts the former root back at the end, dropping
 * cached layouts at each change so that none outlives the files it came from.
 */
#include "support/TempContent.h"

#include <fstream>

#include "engine/Layout.h"
#include "engine/Resources.h"

namespace qeltest {

TempContent::TempContent() {
    root_ = dir_.path();
    previousContent_ = eng::Resources::ContentRoot();
    eng::Resources::SetContentRoot(root_);
    eng::Layouts::ClearCache();
}

TempContent::~TempContent() {
    eng::Resources::SetContentRoot(previousContent_);
    eng::Layouts::ClearCache();
}

void TempContent::Write(std::string_view relativePath, std::string_view text) {
    auto path = root_ / std::filesystem::path(relativePath);
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the cache is dropped.
    std::ofstream(path, std::ios::binary) << text;
    eng::Layouts::ClearCache();
}

}  // namespace qeltest
